/*
 * Turns an update message in JSON into a popup when the version and repeat rules allow it.
 * CheckUpdate parses the text, CheckAvailableToShowUpdate applies the rules, and ShowPopupMessage
 * instantiates the template and hands the message to its UpdateMessageController. The id of the
 * last closable message is kept in Prefs, so that rule reaches across runs.
 */
#include "services/CheckUpdateController.h"

#include <charconv>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/store/Prefs.h"
#include "services/UpdateMessageController.h"

namespace services {

void CheckUpdateController::Awake() {
    if (!instance) instance = this;
}

bool CheckUpdateController::CheckUpdate(const std::string& json, std::string_view source) {
    if (json.empty()) return true;
    auto data = UpdateMessageData::FromJson(GetWorld().Assets().Reflection(), json, source);
    if (!data) return false;
    CheckAvailableToShowUpdate(*data);
    return true;
}

void CheckUpdateController::CheckAvailableToShowUpdate(const UpdateMessageData& data) {
    // With nothing stored the last id reads as 0, so a closable message needs an id other than 0
    // to show the first time.
    const int lastId = GetLastUpdateMessageId();
    if (data.allowToClose) {
        if (data.messageId != lastId && AvailableToShowUpdate(data)) {
            ShowPopupMessage(data);
            // Only closable messages are recorded; a forced one leaves the stored id as it was.
            SetLastUpdateMessageId(data.messageId);
        }
    } else if (AvailableToShowUpdate(data)) {
        ShowPopupMessage(data);
    }
}

bool CheckUpdateController::AvailableToShowUpdate(const UpdateMessageData& data) const {
    // The comparison is strict: an app already at the target version gets no popup.
    return ParseVersionToNumber(GetWorld().Application().Info().version) <
           ParseVersionToNumber(data.targetVersion);
}

// Joins the digits and reads them as one decimal: "1.0.1" becomes "101", then 101, which is above
// "1.0.0" at 100.
std::int32_t CheckUpdateController::ParseVersionToNumber(std::string_view version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use, so the end must be checked too:
    // "1.2b" becomes "12b", stops at the b and is refused. A value beyond 32 bits is reported
    // through the error code.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        engine::Log::Error(
            "update check: version {:?} is not a 32-bit number once its dots are removed; "
            "it counts as 0",
            version);
        return 0;
    }
    return number;
}

void CheckUpdateController::ShowPopupMessage(const UpdateMessageData& data) {
    if (!messageContentTemplate) {
        engine::Log::Error("update check: the controller has no popup template; nothing shown");
        return;
    }
    engine::Object& popup = GetWorld().Instantiate(*messageContentTemplate, &Owner().GetTransform());
    popup.SetActive(true);
    // A template without an UpdateMessageController still appears, but with its own texts and no
    // message data.
    if (auto* content = popup.GetComponent<UpdateMessageController>()) content->UpdateData(data);
}

int CheckUpdateController::GetLastUpdateMessageId() {
    return engine::Prefs::GetInt(KEYNAME_LAST_MESSAGE_ID, 0);
}

void CheckUpdateController::SetLastUpdateMessageId(int id) {
    engine::Prefs::SetInt(KEYNAME_LAST_MESSAGE_ID, id);
}

void CheckUpdateController::Reflect(engine::TypeBuilder<CheckUpdateController>& type) {
    type.Field("messageContentTemplate", &CheckUpdateController::messageContentTemplate);
}

}  // namespace services
