#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/UpdateMessageData.h"

namespace services {

/// Decides whether an update message is shown and shows it as a popup made from
/// `messageContentTemplate` under its own object. A message shows while the app's own version is
/// below its target; a closable one shows once per message id (the last id shown is stored), a
/// forced one on every check.
class CheckUpdateController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CheckUpdateController>& type);

    /// The first controller created while none is live.
    static inline engine::Ref<CheckUpdateController> instance;

    /// Carries an UpdateMessageController.
    std::shared_ptr<const engine::ObjectTemplate> messageContentTemplate;

    /// Reads the JSON document `json` into a message and shows it when the rules allow. The empty
    /// text does nothing; a document that is not a JSON object is ignored after one error line
    /// naming `source`. Returns false only for such a document.
    bool CheckUpdate(const std::string& json, std::string_view source = "update message");

    void Awake() override;

private:
    static constexpr const char* KEYNAME_LAST_MESSAGE_ID = "last_message_update_id";

    void CheckAvailableToShowUpdate(const UpdateMessageData& data);
    bool AvailableToShowUpdate(const UpdateMessageData& data) const;
    /// The version with its dots removed, as a 32-bit decimal; 0 (after an error line) when that is
    /// not a number.
    static std::int32_t ParseVersionToNumber(std::string_view version);
    void ShowPopupMessage(const UpdateMessageData& data);
    static int GetLastUpdateMessageId();
    static void SetLastUpdateMessageId(int id);
};

}  // namespace services
