/*
 * Checks the wording on the game's screens in two ways. Texts that belong to the screens must
 * equal the list from testing_support and also hold Chinese followed by English, which
 * ChineseThenEnglish decides on decoded code points. Texts that the game's rules fill in are
 * compared by exact value only, because forms such as "LV.1" would fail the language check. The
 * scene tests load a scene into a fixture, find a text by its path and compare it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "GameSceneFixture.h"
#include "OwnTexts.h"

using app_test::GameSceneFixture;
using testing_support::OwnTexts;
using testing_support::TextAt;

namespace {

// The code points of a UTF-8 text.
std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, and the shifted mask keeps its payload bits.
        // For 下 (E4 B8 8B) the length is 3 and the mask 0x0F, so the point grows from 0x4 to 0x138
        // to 0x4E0B.
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // The size check keeps a sequence cut off at the end of the text from being read past its
        // last byte.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Covers the block of common ideographs, both ends included. Digits, spaces, line breaks and
// punctuation count neither as Chinese nor as Latin, so they may stand anywhere in a text.
bool IsChinese(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}
bool IsLatinLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Chinese first, then English: some Chinese, some Latin letters, and no Chinese after the first
// Latin letter.
::testing::AssertionResult ChineseThenEnglish(const std::string& text) {
    std::u32string points = CodePoints(text);
    // Here npos means "none seen yet". The last Chinese position and the first Latin one are
    // enough to judge the order of the whole text.
    std::size_t lastChinese = std::u32string::npos, firstLatin = std::u32string::npos;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (IsChinese(points[i])) lastChinese = i;
        if (IsLatinLetter(points[i]) && firstLatin == std::u32string::npos) firstLatin = i;
    }
    if (lastChinese == std::u32string::npos)
        return ::testing::AssertionFailure() << "no Chinese in \"" << text << "\"";
    if (firstLatin == std::u32string::npos)
        return ::testing::AssertionFailure() << "no English in \"" << text << "\"";
    if (lastChinese > firstLatin)
        return ::testing::AssertionFailure() << "Chinese after the English in \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

TEST(ScreenTexts, TheCheckTellsChineseThenEnglishFromTheRest) {
    EXPECT_TRUE(ChineseThenEnglish("下一关 Next level"));
    EXPECT_TRUE(ChineseThenEnglish("插屏广告\nInterstitial"));
    EXPECT_FALSE(ChineseThenEnglish("下一关"));
    EXPECT_FALSE(ChineseThenEnglish("Next level"));
    EXPECT_FALSE(ChineseThenEnglish("I agree / 我同意")) << "English first";
}

void ExpectOwnText(engine::World& world, const char* path, const char* own) {
    SCOPED_TRACE(path);
    engine::Text* text = TextAt(world, path);
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next path, and
    // the trace names the path that failed.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, own);
    EXPECT_TRUE(ChineseThenEnglish(text->text));
}

// Every title, button and label of the screens' own reads in Chinese and then in English.
TEST(ScreenTexts, EveryTextOfTheScreensOwnIsInChineseAndThenInEnglish) {
    for (int scene : {0, 1}) {
        GameSceneFixture f;
        f.Load(scene);
        // The popups are opened before the lookups, since the list is checked against the scene in
        // that state.
        testing_support::OpenTemplatePopups();
        for (const testing_support::OwnText& own : OwnTexts())
            if (own.scene == scene) ExpectOwnText(f.world, own.path, own.text);
    }
    for (const testing_support::NamedSceneText& own : testing_support::NamedSceneTexts()) {
        GameSceneFixture f;
        f.Load(own.scene);
        ExpectOwnText(f.world, own.path, own.text);
    }
}

// The texts the game's rules write keep their own form: the level caption, the counters, the
// durations, the prices, the amounts and the consent title.
TEST(ScreenTexts, TheTextsTheGameWritesKeepTheirForm) {
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"HUD/LevelPill/Text", "关卡 1"},
        {"HUD/StairPill/Count", "x10"},
        {"HUD/CoinPill/Count", "0"},
        {"HUD/PopupUpgrades/Content/Upgrade_magnet/Duration", "5.0s"},
        {"HUD/PopupUpgrades/Content/Upgrade_x2/Duration", "5.0s"},
        {"HUD/PopupUpgrades/Content/Upgrade_through/Duration", "2.0s"},
        {"HUD/PopupUpgrades/Content/Upgrade_magnet/Buy/Cost/Price", "300"},
        {"HUD/PopupUpgrades/Content/Upgrade_magnet/Grade", "LV.1"},
        {"HUD/PopupUpgrades/Content/Upgrade_through/Grade", "LV.1"},
        {"HUD/PopupWin/Content/Coins/Amount", "+0"},
        {"HUD/PopupCoinReward/Content/Amount", "+0"},
        {"HUD/PopupDaily/Content/Week1/Day1/Amount", "200"},
        {"HUD/PopupDaily/Content/Week2/Day6/Amount", "6400"},
        {"HUD/PopupDaily/Content/Week2/Day7/Coins/Amount", "15600"},
        {"ZS_GameService/GDPR/Panel/Header/Title", "Stackrise GDPR"},
    };
    GameSceneFixture f;
    f.Load(1);
    // The scene runs one step before its texts are read.
    f.Step();
    for (const Case& c : cases) {
        engine::Text* text = TextAt(f.world, c.path);
        ASSERT_TRUE(text) << c.path;
        EXPECT_EQ(text->text, c.text) << c.path;
    }
}

}  // namespace
