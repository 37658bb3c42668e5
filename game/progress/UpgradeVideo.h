#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace game {

enum class PowerUpKind;

/// The video path of one upgrade step of `kind`: puts a handler in the single rewarded-video slot
/// (replacing whatever was there) and asks for a video. While `panel` lives, every answer the channel
/// sends is handled: the magnet's handler writes "调用广告升级", and only the code "1" runs
/// `onGranted`.
void ShowUpgradeVideo(engine::Component& panel, PowerUpKind kind, std::function<void()> onGranted);

}  // namespace game
