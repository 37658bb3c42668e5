/*
 * Routes rewarded-video results from the channel to one requester for as long as that requester
 * lives.
 */
#include "game/screens/RewardVideo.h"

#include <utility>

#include "channel/PerchInterface.h"
#include "channel/RewardResultLog.h"
#include "channel/SDKManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

void ShowRewardVideo(engine::Component& owner, std::function<void(const std::string&)> onResult) {
    // The stored callback can outlive the owner, so it holds a Ref that can be tested, not the
    // plain reference.
    engine::Ref<engine::Component> self(owner);
    channel::PerchInterface::Instance().OnRewardVideo =
        [self, onResult = std::move(onResult)](const std::string& code) {
            if (self)
                onResult(code);
            else
                channel::LogUnaskedRewardResult(code);
        };
    // Comes after the slot is filled, so even an answer sent during this call reaches onResult.
    channel::SDKManager::Instance(owner.GetWorld()).ShowReward();
}

}  // namespace game
