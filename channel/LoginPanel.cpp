/*
 * Connects three buttons to the SDK facade, letting a press through only if the receiver's login
 * flag allows it. The flag is read at each press, not once in Start, so a reply that arrives while
 * the panel is open counts from the next press on.
 */
#include "channel/LoginPanel.h"

#include "channel/ClickListener.h"
#include "channel/PerchCallback.h"
#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"

namespace channel {

namespace {

// Asking can create the receiver, because InitCallback makes one when the world has none.
bool LoggedIn(engine::Component& panel) {
    return PerchCallback::InitCallback(panel.GetWorld()).IsLogin;
}

}  // namespace

void LoginPanel::Start() {
    AddClickListener(LoginButton, *this, [](LoginPanel& p) {
        if (!LoggedIn(p)) SDKManager::Instance(p.GetWorld()).Login();
    });
    AddClickListener(LogoutButton, *this, [](LoginPanel& p) {
        if (LoggedIn(p)) SDKManager::Instance(p.GetWorld()).Logout();
    });
    AddClickListener(SwitchAccountButton, *this, [](LoginPanel& p) {
        if (LoggedIn(p)) SDKManager::Instance(p.GetWorld()).switchAccount();
    });
}

void LoginPanel::Reflect(engine::TypeBuilder<LoginPanel>& type) {
    type.Field("LoginButton", &LoginPanel::LoginButton)
        .Field("LogoutButton", &LoginPanel::LogoutButton)
        .Field("SwitchAccountButton", &LoginPanel::SwitchAccountButton);
}

}  // namespace channel
