#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/TypeBuilderFwd.h"

namespace engine {
class Reflection;
}

namespace services {

/// An update message: which version it asks for, its texts, and whether the player may close it.
struct UpdateMessageData {
    /// A closable message shows once per id.
    std::int32_t messageId = 0;
    /// The popup has a close button; a message without one shows on every check.
    bool allowToClose = true;
    /// Dotted decimal, compared with the app's own version.
    std::string targetVersion = "1.0.1";
    std::string textTitle = "NEW VERSION";
    std::string textMessage = "Have new version";

    static void Reflect(engine::TypeBuilder<UpdateMessageData>& type);

    /// Reads a JSON object with members named after the fields; a missing member keeps its default.
    /// Nothing, after one error line naming `source`, when the text is not a JSON object; a member of
    /// the wrong type gives an error line and keeps its default.
    static std::optional<UpdateMessageData> FromJson(const engine::Reflection& types, std::string_view json,
                                                     std::string_view source);
};

}  // namespace services
