/*
 * Plays shop scenarios from start to finish and judges what they leave behind. A table joins a
 * scenario file and extra command-line flags to a check function; the loop plays each row in its
 * own temporary folder and passes the Played result to that check. The checks read the final
 * state, the store inside it and the analytics events, so they see where a play ended and what it
 * logged rather than each step between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlayScenario;
using nlohmann::json;
using store_test::TempFolder;

namespace {

// A stored value; null when the store does not hold it.
json Stored(const Played& played, const char* key) {
    // The null default lets a check tell a key that was never written from one stored as 0.
    return played.state["store"].value(key, json(nullptr));
}

// Whether the start hint is active; null when it is gone.
json HintActive(const Played& played) {
    // There are three outcomes: true, false and null. A check for false therefore also proves that
    // the hint object still exists.
    for (const json& o : played.state["objects"])
        if (o["path"] == "HUD/TapToStart") return o["active"];
    return nullptr;
}

const json& Cell(const Played& played, const char* tab, int id) {
    // Item ids start at 1 and the array at 0, so id 2 reads index 1. The id must lie between 1 and
    // the number of cells. The result refers into the played state and must not outlive it.
    return played.state["shop"][tab]["cells"][id - 1];
}

struct Case {
    const char* name;
    const char* scenario;
    std::vector<std::string> args;
    // Runs after the play has ended well; it gets the whole result because a case may need the
    // state, the store and the events together.
    std::function<void(const Played&)> check;
};

// Each case plays one scenario in the game scene, from a store with the consent given, and checks the
// shop's final state, the store and the events.
TEST(ShopScenario, TheShopPreviewsBuysAndUsesSkinsAndBackgrounds) {
    const std::vector<Case> cases = {
        {"a fresh store shows the first item of each tab in use and owned",
         "shop_both_tabs.json",
         {},
         [](const Played& p) {
             const json& shop = p.state["shop"];
             // Tab 1 is the background list, so the scenario ends there; the loop below still
             // checks both tabs, whichever one is showing.
             EXPECT_EQ(shop["tab"], 1);
             EXPECT_EQ(shop["camera"], "background");
             for (const char* tab : {"characters", "backgrounds"}) {
                 SCOPED_TRACE(tab);
                 EXPECT_EQ(Cell(p, tab, 1)["caption"], "使用中");
                 EXPECT_EQ(Cell(p, tab, 1)["status"], "inuse");
                 EXPECT_EQ(shop[tab]["unlocked"], json::array({1}));
                 EXPECT_EQ(shop[tab]["inUse"], 1);
             }
             EXPECT_EQ(shop["characters"]["prices"], json::array({0, 5200, 9800}));
             EXPECT_EQ(shop["backgrounds"]["prices"], json::array({0, 4200, 5800, 9800}));
             EXPECT_TRUE(Cell(p, "backgrounds", 2)["priceBadge"]);
             EXPECT_EQ(Cell(p, "backgrounds", 2)["caption"], nullptr) << "a locked cell shows its price only";
             EXPECT_EQ(p.Analytics("button_shop").size(), 1u);
         }},
        {"buying the 5200 skin with exactly 5200 coins",
         "shop_buy_skin.json",
         {"--set-int", "keyCoin=5200"},
         [](const Played& p) {
             // A balance equal to the price is enough: 5200 - 5200 leaves 0. The next case starts
             // with 5199 and must be refused.
             EXPECT_EQ(Stored(p, "keyCoin"), 0);
             const json& tab = p.state["shop"]["characters"];
             EXPECT_EQ(tab["unlocked"], json::array({1, 2}));
             EXPECT_EQ(tab["inUse"], 2);
             EXPECT_EQ(Stored(p, "keyUsedSkinId"), 2);
             EXPECT_EQ(Cell(p, "characters", 2)["caption"], "使用中");
             EXPECT_EQ(Cell(p, "characters", 1)["caption"], "AVAILABLE")
                 << "the old item drops its in-use look";
             EXPECT_EQ(p.state["shop"]["inuseItem"], 2);
             // Comparing the whole list checks the event's text and also that it was sent exactly
             // once.
             EXPECT_EQ(p.Analytics("buy_character"),
                       std::vector<std::string>{"eventname: buy_character\ncharacter_id: 2"});
             EXPECT_EQ(p.state["runner"]["figure"], "skin_2");
         }},
        {"one coin short, nothing changes",
         "shop_buy_skin.json",
         {"--set-int", "keyCoin=5199"},
         [](const Played& p) {
             EXPECT_EQ(Stored(p, "keyCoin"), 5199);
             const json& tab = p.state["shop"]["characters"];
             EXPECT_EQ(tab["unlocked"], json::array({1}));
             EXPECT_EQ(tab["inUse"], 1);
             // The refused purchase leaves the cell selected and its buy button in place, so the
             // state is that of a tapped cell and not of a bought one.
             EXPECT_EQ(Cell(p, "characters", 2)["status"], "selected");
             EXPECT_TRUE(Cell(p, "characters", 2)["buyButton"]) << "the buy button stays";
             EXPECT_EQ(p.Analytics("buy_character"), std::vector<std::string>());
         }},
        {"a tapped locked skin is worn as a preview",
         "shop_preview_skin.json",
         {},
         [](const Played& p) {
             // A preview parts three values that otherwise agree: the runner wears skin 3 and the
             // popup selects 3, while the item in use stays 1.
             EXPECT_EQ(p.state["runner"]["figure"], "skin_3");
             EXPECT_EQ(p.state["shop"]["camera"], "character");
             EXPECT_EQ(p.state["shop"]["characters"]["selected"], 3);
             EXPECT_EQ(p.state["shop"]["characters"]["inUse"], 1);
         }},
        {"closing the shop undoes the preview",
         "shop_preview_then_close.json",
         {},
         [](const Played& p) {
             EXPECT_EQ(p.state["runner"]["figure"], "skin_1");
             EXPECT_EQ(p.state["shop"]["camera"], "play");
             EXPECT_FALSE(p.state["shop"]["open"]);
             // Null rather than 1: putting the first skin back must not write a choice to the
             // store.
             EXPECT_EQ(Stored(p, "keyUsedSkinId"), nullptr) << "nothing stored";
             EXPECT_EQ(HintActive(p), true) << "the start hint is back";
         }},
        {"tapping the cell in use after selecting another",
         "shop_select_then_in_use.json",
         {},
         [](const Played& p) {
             const json& other = Cell(p, "characters", 2);
             // The other cell loses its selected look and shows its price again, although the
             // popup still holds it as the selection. The two are tracked apart.
             EXPECT_EQ(other["status"], "normal");
             EXPECT_TRUE(other["priceBadge"]);
             EXPECT_FALSE(other["buyButton"]);
             EXPECT_EQ(p.state["shop"]["characters"]["selected"], 2) << "still the popup's selection";
             EXPECT_EQ(Cell(p, "characters", 1)["status"], "inuse");
             EXPECT_EQ(p.state["runner"]["figure"], "skin_1");
         }},
        {"using an owned background leaves the skin alone",
         "shop_use_background.json",
         {"--set-int", "1keyShopItemUnlocked2=1", "--set-int", "keyUsedSkinId=2"},
         [](const Played& p) {
             // The store is seeded with background 2 owned and skin 2 in use. A skin other than
             // the first makes it visible if choosing a background were to reset or overwrite the
             // skin.
             EXPECT_EQ(Stored(p, "keyUsedBackgroundId"), 2);
             EXPECT_EQ(Stored(p, "keyUsedSkinId"), 2);
             EXPECT_EQ(p.state["shop"]["sky"], "Sky_2") << "kept after closing";
             EXPECT_EQ(p.state["runner"]["figure"], "skin_2");
             EXPECT_EQ(p.Analytics("used_background"),
                       std::vector<std::string>{"eventname: used_background\nbackground_id: 2"});
             EXPECT_EQ(p.Analytics("used_character"), std::vector<std::string>());
         }},
        {"reopened after leaving on the background tab",
         "shop_reopen_on_backgrounds.json",
         {},
         [](const Played& p) {
             EXPECT_TRUE(p.state["shop"]["open"]);
             EXPECT_EQ(p.state["shop"]["tab"], 1) << "the background list shows";
             // List and camera are checked separately: after reopening, the background list is
             // showing while the camera is the character one.
             EXPECT_EQ(p.state["shop"]["camera"], "character");
             EXPECT_EQ(p.Analytics("button_shop").size(), 2u);
         }},
        {"while the shop is open the start hint is away and the run waits",
         "shop_holds_the_start.json",
         {},
         [](const Played& p) {
             EXPECT_TRUE(p.state["shop"]["open"]);
             // False and not null, so the hint is hidden but still there to come back when the
             // shop closes.
             EXPECT_EQ(HintActive(p), false);
         }},
        {"choosing the tab shown again, then buying",
         "shop_tab_again_then_buy.json",
         {"--set-int", "keyCoin=5200"},
         [](const Played& p) {
             EXPECT_EQ(p.state["shop"]["characters"]["inUse"], 2);
             EXPECT_EQ(Cell(p, "characters", 2)["caption"], "使用中");
             // Choosing the shown tab again must not upset the purchase: the old cell has to give
             // up its in-use look when the new one takes it.
             EXPECT_EQ(Cell(p, "characters", 1)["caption"], "AVAILABLE") << "one cell in use, not two";
             EXPECT_EQ(Cell(p, "characters", 1)["status"], "normal");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case gives an empty store, so coins and unlocked items from one case
        // cannot reach the next.
        TempFolder folder;
        std::vector<std::string> args = c.args;
        // The consent is added to a copy of the case's flags, so every play starts with it given
        // and the table need not repeat it.
        args.insert(args.end(), {"--set-int", "keyAcceptedGDPR=1"});
        Played played = PlayScenario(folder, c.scenario, args);
        // The state is worth reading only after a clean exit, so a failure here ends the test
        // before the check runs.
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        EXPECT_FALSE(played.state["level"]["isLevelStart"]) << "the shop never starts the run";
        c.check(played);
    }
}

}  // namespace
