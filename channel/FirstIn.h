#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace channel {

/// The start-up scene's object that signs the player in: it installs the login, login-failure,
/// SDK-init, SDK-init-failure, switch-account and logout handlers when created, and asks for the
/// login when first activated unless the player is logged in. A login success moves on to the game
/// scene through the splash (the object "Canvas"); a failure reloads the start-up scene, which asks
/// again.
class FirstIn : public engine::Component {
public:
    void Awake() override;
    /// Asks for the login and keeps this object across scene loads, unless logged in already.
    void Start() override;

    /// What a login success hands the start-up scene's "Canvas" object to, when there is one: the
    /// game installs its splash's move on to the game scene at start-up.
    static inline std::function<void(engine::Object& canvas)> handOver;
};

}  // namespace channel
