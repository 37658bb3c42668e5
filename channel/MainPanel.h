#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace channel {

/// The "main" and "ExampleAD" test scenes' buttons: each runs the facade operation of its name. When
/// first activated it installs logging handlers for the login, SDK-init and rewarded-video results
/// (they replace the start-up scene's: a login success no longer moves on to the game scene).
class MainPanel : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MainPanel>& type);

    void Start() override;

    void Login();
    /// Replaces this scene with "ExampleAD".
    void GoToADPanel();
    void Exit();
    void ShowBanner();
    void ShowInters();
    void ShowRewardVideo();
    /// Loads "main".
    void BackMainPanel();
};

}  // namespace channel
