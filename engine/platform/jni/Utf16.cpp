/*
 * Converts text through single code points: one direction decodes UTF-8 strictly and writes
 * surrogate pairs where needed, the other joins pairs and writes UTF-8. Bad input costs one
 * replacement character and the loop moves on, so both directions reach the end of any text.
 */
#include "engine/platform/jni/Utf16.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at `i` and moves past it; a malformed sequence gives U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A stray
    // continuation byte, or 0xF8 and above, gives 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Also catches a sequence cut off by the end of the text, before the loop below would read
    // past it.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return lead < 0x80 ? lead : replacement;
    }
    // The mask keeps the lead's payload bits. For E2 82 AC: 0xE2 & 0x0F is 2, then 0x82, then
    // 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if (!IsContinuation(byte(i + k))) {
            ++i;
            return replacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, the least code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = cp >= smallest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!valid) {
        ++i;
        return replacement;
    }
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no code point takes more UTF-16 units than UTF-8 bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low surrogate is already used up.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine
