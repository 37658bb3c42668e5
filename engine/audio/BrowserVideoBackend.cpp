#include "engine/audio/VideoBackend.h"

namespace engine {

// The browser edition carries no video decoder: its players keep the clip's time without frames, and
// the image under the player shows what it showed before the clip.
std::unique_ptr<VideoBackend> OpenPlatformVideoBackend() {
    return nullptr;
}

}  // namespace engine
