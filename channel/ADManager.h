#pragma once

#include "channel/IClientEventListener.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace channel {

/// Switches placeholder ad panels on when the ads are only simulated (SDKInterfaceDefault raises the
/// client events). The panels close themselves through their own controls.
class ADManager : public engine::Component, public IClientEventListener {
public:
    static void Reflect(engine::TypeBuilder<ADManager>& type);

    /// The four placeholder panels, set in the scene; an unset one is skipped.
    engine::Ref<engine::Object> banner;
    engine::Ref<engine::Object> inter;
    engine::Ref<engine::Object> video;
    engine::Ref<engine::Object> bigNative;

    /// Registers for ShowBanner, HideBanner, ShowInter, ShowVideo and ShowBigNative.
    void Start() override;
    void OnDestroy() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;
};

}  // namespace channel
