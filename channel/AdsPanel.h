#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace channel {

/// The ads tab of the SDK test screen: one button per ad operation of the facade. The flag buttons
/// log the answer; the rewarded video logs its result.
class AdsPanel : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AdsPanel>& type);

    engine::Ref<engine::Button> ShowBannerAD;
    engine::Ref<engine::Button> HideBannerAD;
    engine::Ref<engine::Button> GetInterFlag;
    engine::Ref<engine::Button> ShowInterAD;
    engine::Ref<engine::Button> GetRewardADFlag;
    engine::Ref<engine::Button> ShowRewardAD;
    engine::Ref<engine::Button> GetBigNativeAD;
    engine::Ref<engine::Button> ShowBigNativeAD;

    void Start() override;
};

}  // namespace channel
