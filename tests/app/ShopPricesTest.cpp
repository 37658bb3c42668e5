/*
 * Tests how shop prices reach the cells of the loaded game scene and how a free item is bought.
 * The first test hands price tables to LevelManager::ChangeShopPrices and reads the cells back
 * through Prices. The second sets the prices to 0 and drives a character cell through its tap and
 * buy handlers, then reads the outcome from GameData. Both reach the manager through its static
 * instance, so the scene has to be loaded first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "game/progress/PopupShop.h"
#include "game/progress/ShopItem.h"
#include "game/run/LevelManager.h"

using app_test::GameSceneFixture;

namespace {

constexpr int gameIndex = 1;

std::vector<int> Prices(const std::vector<engine::Ref<game::ShopItem>>& cells) {
    std::vector<int> prices;
    // An empty reference becomes -1 rather than being skipped, so positions in the result still
    // match cell indexes and a missing cell cannot pass for a price.
    for (const auto& cell : cells) prices.push_back(cell ? cell->price : -1);
    return prices;
}

// New price tables reach the cells index by index; a table shorter or longer than the list of cells
// changes only the cells that both cover, and nothing past either end.
TEST(ShopPrices, ChangeShopPricesWritesOnlyTheCellsThatTheTableAndTheListBothCover) {
    struct Case {
        const char* name;
        std::vector<int> characters, backgrounds;
        std::vector<int> expectedCharacters, expectedBackgrounds;
    };
    const std::vector<Case> cases = {
        {"the scene's prices are the tables",
         {0, 5200, 9800},
         {0, 4200, 5800, 9800},
         {0, 5200, 9800},
         {0, 4200, 5800, 9800}},
        {"equal lengths", {1, 2, 3}, {4, 5, 6, 7}, {1, 2, 3}, {4, 5, 6, 7}},
        {"shorter tables", {11}, {21, 22}, {11, 5200, 9800}, {21, 22, 5800, 9800}},
        {"longer tables", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {1, 2, 3}, {6, 7, 8, 9}},
        {"empty tables", {}, {}, {0, 5200, 9800}, {0, 4200, 5800, 9800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene loaded anew for each case brings back its own prices. Without it, the cells that
        // a short table leaves alone would show the previous case's values.
        GameSceneFixture f;
        f.Load(gameIndex);
        game::LevelManager* manager = game::LevelManager::instance.Get();
        ASSERT_TRUE(manager);
        ASSERT_EQ(manager->characterShopButtons.size(), 3u);
        ASSERT_EQ(manager->backgroundShopButtons.size(), 4u);
        // With the table {11}, index 0 changes and indexes 1 and 2 keep 5200 and 9800. With five
        // character prices, the last two have no cell to go to.
        manager->ChangeShopPrices(c.characters, c.backgrounds);
        EXPECT_EQ(Prices(manager->characterShopButtons), c.expectedCharacters);
        EXPECT_EQ(Prices(manager->backgroundShopButtons), c.expectedBackgrounds);
        EXPECT_EQ(manager->shopPriceCharacter, c.characters) << "the tables are kept whole";
        EXPECT_EQ(manager->shopPriceBackground, c.backgrounds);
        EXPECT_TRUE(f.log.Contains("ChangeShopPrices"));
        EXPECT_EQ(f.Errors(), "");
    }
}

// A cell priced 0 is bought with an empty purse: unlocked and in use, the balance still 0.
TEST(ShopPrices, ACellPricedZeroIsBoughtWithoutSpending) {
    GameSceneFixture f;
    f.Load(gameIndex);
    game::LevelManager* manager = game::LevelManager::instance.Get();
    ASSERT_TRUE(manager);
    manager->ChangeShopPrices({0, 0, 0}, {0, 0, 0, 0});
    game::ShopItem* cell = manager->characterShopButtons.at(1).Get();
    ASSERT_TRUE(cell && cell->popupShop);
    cell->popupShop->Owner().SetActive(true);
    f.RunFor(0.5);
    // The empty purse and the locked item are preconditions: without them the checks after the
    // purchase could hold even if nothing had been bought.
    ASSERT_EQ(game::GameData::coin(), 0);
    ASSERT_FALSE(game::GameData::IsShopItemUnlocked(0, cell->id));
    // The cell is tapped before its buy handler is called, the order in which a player reaches the
    // purchase.
    cell->OnTapped();
    cell->OnBuyTapped();
    f.Step();
    EXPECT_EQ(game::GameData::coin(), 0);
    EXPECT_TRUE(game::GameData::IsShopItemUnlocked(0, cell->id));
    EXPECT_EQ(game::GameData::usedSkinId(), cell->id);
    EXPECT_EQ(cell->status, game::ShopItemStatus::inuse);
    EXPECT_TRUE(f.log.Contains("eventname: buy_character"));
}

}  // namespace
