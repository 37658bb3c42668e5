#include "game/progress/UpgradeVideo.h"

#include <string>
#include <utility>

#include "channel/PerchInterface.h"
#include "channel/SDKManager.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/data/PowerUps.h"

namespace game {

void ShowUpgradeVideo(engine::Component& panel, PowerUpKind kind, std::function<void()> onGranted) {
    engine::Ref<engine::Component> self(panel);
    channel::PerchInterface::Instance().OnRewardVideo =
        [self, kind, onGranted = std::move(onGranted)](const std::string& code) {
            if (!self) return;
            if (kind == PowerUpKind::magnet) engine::Log::Info("调用广告升级");
            if (code == "1") onGranted();
        };
    channel::SDKManager::Instance(panel.GetWorld()).ShowReward();
}

}  // namespace game
