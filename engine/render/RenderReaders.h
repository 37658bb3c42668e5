#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class AssetDatabase;
class CharacterFigure;
class CharacterMotions;
class FieldDecoder;
class Material;
class Reflection;

// Readers of the render layer's asset kinds. Each returns null after one error line that names
// `source` (the file) and what is wrong, unless it says otherwise.

/// `{"shader": "toon", "colors": {"_Color": [r, g, b, a], ...}}`; unknown keys and bad values give
/// error lines through the decoder and are left out.
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& document, std::string name,
                                       FieldDecoder& decoder);

/// A character figure by its record's field names. Never null: a figure that cannot be read gives its
/// error line and the plain figure, so that the model stays visible.
std::shared_ptr<CharacterFigure> ReadFigure(const std::string& text, std::string name,
                                            const std::string& source, const Reflection& types,
                                            AssetDatabase* assets);

/// Character motions by their record's field names, checked to be playable. Never null: motions that
/// cannot be read give their error line and no clips, so that the figures stand at rest.
std::shared_ptr<CharacterMotions> ReadMotions(const std::string& text, const std::string& source,
                                              const Reflection& types, AssetDatabase* assets);

}  // namespace engine
