#pragma once

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 to UTF-16 and back, as Java strings hold text. Malformed sequences and lone surrogates
/// become U+FFFD, so text from outside never fails to convert.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
