/*
 * Runs the update popup from filling to removal. UpdateData comes first, right after the popup is
 * instantiated, and the two tap handlers then respond to its buttons. Each of the three sends its
 * analytics event through Report.
 */
#include "services/UpdateMessageController.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace services {

namespace {

// Does nothing when the game service offers no event manager, so the popup works without
// analytics.
void Report(const char* event) {
    if (auto events = ZS_GameService::Events()) events->LogEvent(event);
}

}  // namespace

void UpdateMessageController::UpdateData(const UpdateMessageData& message) {
    // The popup keeps its own copy, so the caller's message may go away afterwards. The references
    // below are optional; a template may leave out a button or a text.
    data = message;
    if (objCloseButton) objCloseButton->SetActive(data.allowToClose);
    if (txtTitle) txtTitle->text = data.textTitle;
    if (txtMessage) txtMessage->text = data.textMessage;
    Report(ZS_FirebaseEventManager::update_popup_show);
}

void UpdateMessageController::OnUpdateTapped() {
    // Reported before the store opens, because opening it can send the app to the background.
    Report(ZS_FirebaseEventManager::update_update_tapped);
    OpenStore();
}

void UpdateMessageController::OnCloseTapped() {
    Report(ZS_FirebaseEventManager::update_close_tapped);
    GetWorld().Destroy(Owner());
}

void UpdateMessageController::OpenStore() {
    engine::Application& app = GetWorld().Application();
    app.OpenURL(std::string(STORE_URL) + app.Info().identifier);
}

void UpdateMessageController::Reflect(engine::TypeBuilder<UpdateMessageController>& type) {
    // The two handlers are registered by name beside the fields, so renaming a method means
    // keeping its string in step with whatever refers to it.
    type.Field("objCloseButton", &UpdateMessageController::objCloseButton)
        .Field("txtTitle", &UpdateMessageController::txtTitle)
        .Field("txtMessage", &UpdateMessageController::txtMessage)
        .Handler("OnUpdateTapped", &UpdateMessageController::OnUpdateTapped)
        .Handler("OnCloseTapped", &UpdateMessageController::OnCloseTapped);
}

}  // namespace services
