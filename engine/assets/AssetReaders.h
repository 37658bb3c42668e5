#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class AssetDatabase;
class AudioClip;
class CharacterFigure;
class CharacterMotions;
class FieldDecoder;
class Material;
class Sprite;
class Reflection;

// Readers of the asset database's file kinds. Each returns null (nullopt) after one error line that
// names `source` (the file) and what is wrong.

/// JSON text to a document; the error gives the line, column and byte of the fault.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& source);

/// `{"shader": "toon", "colors": {"_Color": [r, g, b, a], ...}}`; unknown keys and bad values give
/// error lines through the decoder and are left out.
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& document, std::string name, FieldDecoder& decoder);

/// A character figure by its record's field names. Never null: a figure that cannot be read gives its
/// error line and the plain figure, so that the model stays visible.
std::shared_ptr<CharacterFigure> ReadFigure(const std::string& text, std::string name,
                                            const std::string& source, const Reflection& types,
                                            AssetDatabase* assets);

/// Character motions by their record's field names, checked to be playable. Never null: motions that
/// cannot be read give their error line and no clips, so that the figures stand at rest.
std::shared_ptr<CharacterMotions> ReadMotions(const std::string& text, const std::string& source,
                                              const Reflection& types, AssetDatabase* assets);

/// A PNG image, converted to 8-bit RGBA.
std::shared_ptr<Sprite> ReadSprite(const std::string& bytes, std::string path, const std::string& source);

/// A RIFF/WAVE file of 16-bit PCM samples, mono or stereo.
std::shared_ptr<AudioClip> ReadAudioClip(const std::string& bytes, std::string path, const std::string& source);

}  // namespace engine
