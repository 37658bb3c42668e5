#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// An image asset: RGBA pixels, 8 bits per channel, rows from the top. A sprite whose pixels change
/// (a video frame) counts its changes in `revision`, so that drawn copies follow.
class Sprite : public Tracked {
public:
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t revision = 0;
};

}  // namespace engine
