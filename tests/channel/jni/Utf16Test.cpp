/*
 * Converts text between UTF-8 and UTF-16 in both directions and compares it with expected results,
 * including for bytes and units that form no valid character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/jni/Utf16.h"

namespace {

TEST(Utf16, TextCrossesBothWaysAndMalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // what the UTF-16 turns into
    };
    // In these cases bad UTF-8 costs one U+FFFD for each byte, so F4 90 80 80 gives four, and the
    // way back yields those and not the original bytes.
    const std::vector<Case> cases = {
        {"", u"", ""},
        {"plain", u"plain", "plain"},
        {"存档 ✓", u"存档 ✓", "存档 ✓"},
        {"🎮", u"\U0001F3AE", "🎮"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"\xff", u"\uFFFD", "\uFFFD"},
        {"\xe5\xad", u"\uFFFD\uFFFD", "\uFFFD\uFFFD"},                  // cut short
        {"\xc0\xaf", u"\uFFFD\uFFFD", "\uFFFD\uFFFD"},                  // overlong
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(engine::Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(engine::Utf16ToUtf8(c.utf16), c.back);
    }
    // The unpaired unit alone is replaced: the x after it survives.
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string(1, u'\xD800') + u"x"), "\uFFFDx");  // a lone surrogate
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\uFFFD");
}

}  // namespace
