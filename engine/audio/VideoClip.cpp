/*
 * Registers the loader for .webm assets. The loader compares the first four bytes with the
 * container's magic and returns a clip that holds just its path and source.
 */
#include "engine/audio/VideoClip.h"

#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Every WebM (Matroska) file opens with the EBML header's id.
constexpr std::string_view kEbmlMagic = "\x1A\x45\xDF\xA3";

}  // namespace

void RegisterVideoClips(AssetDatabase& assets) {
    assets.AddKind(typeid(VideoClip), "video clip", ".webm",
                   [](const std::string& path, const std::string& source, const std::string& bytes) {
                       // Input shorter than the magic fails this test too. Both returns spell out
                       // shared_ptr<void> so that the lambda has one return type; null reports the
                       // failure.
                       if (!bytes.starts_with(kEbmlMagic)) {
                           Log::Error("{}: not a WebM video", source);
                           return std::shared_ptr<void>();
                       }
                       auto clip = std::make_shared<VideoClip>();
                       clip->path = path;
                       clip->source = source;
                       return std::shared_ptr<void>(clip);
                   });
}

}  // namespace engine
