/*
 * Wraps an upgrade's reward in a handler that checks the video's answer code.
 */
#include "game/progress/UpgradeVideo.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/PowerUps.h"
#include "game/screens/RewardVideo.h"

namespace game {

void ShowUpgradeVideo(engine::Component& panel, PowerUpKind kind, std::function<void()> onGranted) {
    // The handler owns onGranted, so it can still run after this function has returned.
    ShowRewardVideo(panel, [kind, onGranted = std::move(onGranted)](const std::string& code) {
        if (kind == PowerUpKind::magnet) engine::Log::Info("调用广告升级");
        if (code == "1") onGranted();
    });
}

}  // namespace game
