#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace channel {

/// One reply of the native side, decoded from its JSON text.
struct NativeReply {
    int type = 0;
    std::string msg;
};

/// Decodes {"type": 7 or "7", "msg": text, number or boolean}. Text from outside: anything else gives
/// nullopt and `error` says why.
std::optional<NativeReply> ParseNativeReply(std::string_view data, std::string& error);

/// Reads "true" or "false" in any letter case, blanks around allowed.
std::optional<bool> ParseReplyBool(std::string_view text);

}  // namespace channel
