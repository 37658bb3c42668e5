#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class AudioClip;
class Sprite;

// Readers of the asset database's file kinds. Each returns null (nullopt) after one error line that
// names `source` (the file) and what is wrong.

/// JSON text to a document; the error gives the line, column and byte of the fault.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& source);

/// A PNG image, converted to 8-bit RGBA.
std::shared_ptr<Sprite> ReadSprite(const std::string& bytes, std::string path, const std::string& source);

/// A RIFF/WAVE file of 16-bit PCM samples, mono or stereo.
std::shared_ptr<AudioClip> ReadAudioClip(const std::string& bytes, std::string path,
                                         const std::string& source);

}  // namespace engine
