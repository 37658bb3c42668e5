/*
 * Reads an update message from JSON text. FromJson parses the text, refuses anything but an
 * object, and lets ReadRecord fill the message through the field names registered in Reflect.
 */
#include "services/UpdateMessageData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ReadRecord.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace services {

void UpdateMessageData::Reflect(engine::TypeBuilder<UpdateMessageData>& type) {
    type.Field("messageId", &UpdateMessageData::messageId)
        .Field("allowToClose", &UpdateMessageData::allowToClose)
        .Field("targetVersion", &UpdateMessageData::targetVersion)
        .Field("textTitle", &UpdateMessageData::textTitle)
        .Field("textMessage", &UpdateMessageData::textMessage);
}

std::optional<UpdateMessageData> UpdateMessageData::FromJson(const engine::Reflection& types,
                                                             std::string_view json, std::string_view source) {
    // The final false turns parse exceptions off; bad text comes back as a discarded value, tested
    // next.
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Error("{}: not a JSON document; no update message shown", source);
        return std::nullopt;
    }
    // Valid JSON such as [] or 5 gets this far, but has no named members to read.
    if (!document.is_object()) {
        engine::Log::Error("{}: not a JSON object of message fields; no update message shown", source);
        return std::nullopt;
    }
    // Starts from the struct's defaults, which remain for members the document lacks.
    UpdateMessageData data;
    engine::ReadRecord(types, document, data, source);
    return data;
}

}  // namespace services
