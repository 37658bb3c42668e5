#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The more-coins popup: a fixed number of coins for each rewarded video watched to the end. The
/// amount is the service configuration's `popup_moreCoin_reward`, read when the popup first opens;
/// the popup stays open after a reward, so each further video pays again.
class PopupMoreCoin : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PopupMoreCoin>& type);

    /// The offered amount, "+" and the coins.
    engine::Ref<engine::Text> txtCoinReward;
    /// Coins granted per video.
    std::int32_t rewardCoin = 200;

    void Start() override;

    /// Asks for a rewarded video; a watched one credits rewardCoin with the counter's roll-up.
    void OnAdTapped();

private:
    void OnRewardVideo(const std::string& code);
};

}  // namespace game
