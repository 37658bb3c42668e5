/*
 * Lists the update popups found in the world with what each displays. Without any, "popups" is
 * still there as an empty array.
 */
#include "app/UpdateStateDump.h"

#include "engine/core/World.h"
#include "services/UpdateMessageController.h"

namespace app {

nlohmann::json UpdateStateDump(engine::World& world) {
    nlohmann::json popups = nlohmann::json::array();
    for (const services::UpdateMessageController* popup :
         world.FindObjectsOfType<services::UpdateMessageController>()) {
        const services::UpdateMessageData& data = popup->Data();
        const engine::Object* close = popup->objCloseButton.Get();
        // A label's current text wins over the message data, which only fills in for a missing
        // label. A missing close button counts as not showing.
        popups.push_back({{"id", data.messageId},
                          {"forced", !data.allowToClose},
                          {"title", popup->txtTitle ? popup->txtTitle->text : data.textTitle},
                          {"text", popup->txtMessage ? popup->txtMessage->text : data.textMessage},
                          {"closeButton", close && close->ActiveInHierarchy()}});
    }
    return {{"popups", popups}};
}

}  // namespace app
