#pragma once

#include <cstdint>
#include <string_view>

namespace channel {

/// In-process events of the channel facade; the placeholder ad panels listen to them.
enum class ClientEventType : std::int32_t {
    ReturnGame = 0,
    ShowBanner = 1,
    HideBanner = 2,
    ShowInter = 3,
    ShowVideo = 4,
    ShowBigNative = 5,
};

/// The enumerator's name ("ShowBanner"); "Unknown" for a value outside the list.
std::string_view ClientEventTypeName(ClientEventType type);

}  // namespace channel
