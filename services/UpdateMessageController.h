#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "services/UpdateMessageData.h"

namespace services {

/// The update popup, made from a template for each message shown. Its update button opens the app's
/// store page and leaves the popup open; its close button (shown for closable messages only) removes
/// the popup. Each step reports its analytics event.
class UpdateMessageController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UpdateMessageController>& type);

    engine::Ref<engine::Object> objCloseButton;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtMessage;

    /// Keeps `data`, shows the close button exactly for a closable message, fills the texts and
    /// reports "update_popup_show".
    void UpdateData(const UpdateMessageData& data);
    /// Reports "update_update_tapped", then opens the store page; the popup stays.
    void OnUpdateTapped();
    /// Reports "update_close_tapped", then removes the popup.
    void OnCloseTapped();

    /// The message shown.
    const UpdateMessageData& Data() const { return data; }

private:
    static constexpr const char* STORE_URL = "market://details?id=";

    /// The store page of this app: the store link with the package id of the project settings.
    void OpenStore();

    UpdateMessageData data;
};

}  // namespace services
