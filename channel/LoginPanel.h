#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace channel {

/// The login tab of the SDK test screen: log in while logged out; log out or switch the account
/// while logged in. A press in the other state does nothing.
class LoginPanel : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LoginPanel>& type);

    engine::Ref<engine::Button> LoginButton;
    engine::Ref<engine::Button> LogoutButton;
    engine::Ref<engine::Button> SwitchAccountButton;

    void Start() override;
};

}  // namespace channel
