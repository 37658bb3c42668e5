#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempStore.h"
#include "game/data/GameData.h"

using game::GameData;

namespace {

TEST(GameData, AFreshStoreReadsTheDefaults) {
    testing_support::TempStore store;
    EXPECT_TRUE(GameData::soundOn());
    EXPECT_TRUE(GameData::musicOn());
    EXPECT_TRUE(GameData::vibrateOn());
    EXPECT_FALSE(GameData::rateted());
    EXPECT_FALSE(GameData::rateShowed());
    EXPECT_FALSE(GameData::noAds());
    EXPECT_EQ(GameData::lastDate(), "");
    EXPECT_EQ(GameData::dayCount(), 0);
    EXPECT_EQ(GameData::level(), 1);
    EXPECT_EQ(GameData::levelText(), 1);
    EXPECT_EQ(GameData::lastDayLevel(), 1);
    EXPECT_EQ(GameData::coin(), 0);
    EXPECT_FLOAT_EQ(GameData::magnetDuration(), 5.0f);
    EXPECT_FLOAT_EQ(GameData::x2Duration(), 5.0f);
    EXPECT_FLOAT_EQ(GameData::throughDuration(), 2.0f);
    EXPECT_EQ(GameData::levelLogged(), 0);
    EXPECT_EQ(GameData::usedSkinId(), 1);
    EXPECT_EQ(GameData::usedBackgroundId(), 1);
    EXPECT_EQ(GameData::selectedLevel(), 1);
    for (int tab : {0, 1})
        for (int item = 1; item <= 6; ++item) EXPECT_FALSE(GameData::IsShopItemUnlocked(tab, item));
    EXPECT_TRUE(store.Store().Entries().empty()) << "reading writes nothing";
}

TEST(GameData, ValuesGoToTheStoreUnderTheirKeysAtOnce) {
    testing_support::TempStore store;
    GameData::coin(250);
    GameData::levelText(12);
    GameData::magnetDuration(6.5f);
    GameData::lastDate("2026312");
    GameData::levelLogged(4);
    GameData::rateted(true);
    EXPECT_EQ(store.Store().GetInt("keyCoin"), 250);
    EXPECT_EQ(store.Store().GetInt("keyLevelText"), 12);
    EXPECT_FLOAT_EQ(store.Store().GetFloat("keyMagnetDuration"), 6.5f);
    EXPECT_EQ(store.Store().GetString("keyLastDate"), "2026312");
    EXPECT_EQ(store.Store().GetInt("keyLoggedLevel"), 4) << "the key's words are in the other order";
    EXPECT_EQ(store.Store().GetInt("keyRated"), 1);
    store.Store().SetInt("keyCoin", 7);
    EXPECT_EQ(GameData::coin(), 7) << "nothing is cached";
}

TEST(GameData, OnlyAStoredOneReadsAsTrue) {
    testing_support::TempStore store;
    // Being non-zero is not enough for a flag. The sound default is true, so a false result here
    // must come from the stored number and not from a fallback.
    for (int stored : {0, 2, -1, 100}) {
        store.Store().SetInt("keySound", stored);
        store.Store().SetInt("keyRated", stored);
        EXPECT_FALSE(GameData::soundOn()) << stored;
        EXPECT_FALSE(GameData::rateted()) << stored;
    }
    // The text "0" is not parsed as a number; if it were, music would read as off.
    store.Store().SetString("keyMusic", "0");
    EXPECT_TRUE(GameData::musicOn()) << "a value of another type reads as the default";
}

TEST(GameData, ShopItemsUnlockPerTab) {
    testing_support::TempStore store;
    // The tab comes first and the item last, so item 30 of tab 0 has a key that begins with the
    // whole key of item 3. Lookups must match the full key.
    EXPECT_EQ(GameData::GetDataKeynameUnlockShopItem(0, 3), "0keyShopItemUnlocked3");
    EXPECT_EQ(GameData::GetDataKeynameUnlockShopItem(1, 2), "1keyShopItemUnlocked2");
    GameData::SetUnlockShopItem(0, 3);
    EXPECT_TRUE(GameData::IsShopItemUnlocked(0, 3));
    EXPECT_FALSE(GameData::IsShopItemUnlocked(1, 3));
    EXPECT_FALSE(GameData::IsShopItemUnlocked(0, 30)) << "a prefix of the key is another item";
}

TEST(GameData, TheSoundSwitchIsToldBeforeItIsStored) {
    testing_support::TempStore store;
    std::vector<std::string> seen;
    GameData::soundListener = [&](bool on) {
        seen.push_back(std::string(on ? "on" : "off") + " while stored " +
                       (GameData::soundOn() ? "on" : "off"));
    };
    GameData::soundOn(false);
    GameData::soundOn(true);
    GameData::soundListener = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"off while stored on", "on while stored off"}));
    EXPECT_TRUE(GameData::soundOn());
}

}  // namespace
