#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// The start-up scene's controller: shows the channel splash and, once told to move on, loads the
/// game scene. It never moves on by itself.
class Splash : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Splash>& type);

    void Start() override;
    /// Loads the game scene one second later (the login-success handler calls it).
    void NextScene();
    /// Loads the game scene (build index 1) now.
    void LoadGameScene();
};

}  // namespace game
