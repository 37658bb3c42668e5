#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

/// Puts `onResult` in the single rewarded-video slot, replacing whatever was there, and asks the
/// channel for a video. `onResult` receives each result code the channel sends while `owner` lives
/// (only "1" means the video was watched); once `owner` is gone the answers are dropped.
void ShowRewardVideo(engine::Component& owner, std::function<void(const std::string&)> onResult);

}  // namespace game
