#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AssetsCopy.h"
#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlaySim;
using nlohmann::json;
using store_test::TempFolder;

namespace {

const std::string moreGames = "HUD/MoreGames";
const std::string preview = "HUD/PopupCross/Content/Frame/Preview";
const std::string frame = "HUD/PopupCross/Content/Frame";
const std::string store = "HUD/PopupCross/Content/Store";
const std::string closePanel = "HUD/PopupCross/Content/Close";
const std::vector<std::string> shippedIds = {"com.stackrise.stairdash", "com.stackrise.cointower",
                                             "com.stackrise.cloudclimb"};

/// A view of the packaged assets whose cross-promotion list is `products` (names, ids, clips).
std::filesystem::path AssetsWithProducts(const TempFolder& folder, const json& products) {
    const std::filesystem::path assets = app_test::CopyAssets(folder);
    json config = json::parse(app_test::ReadText(assets / "Services/GameConfig.json"));
    config["crossPromotionConfigData"]["crossProducts"] = products;
    std::ofstream(assets / "Services/GameConfig.json") << config.dump(2);
    return assets;
}

json Product(const std::string& id, int clip) {
    return {{"productName", "Game " + id},
            {"productID", id},
            {"videoClip", "Video/cross_" + std::to_string(clip)}};
}

/// Plays `steps` in the game scene with consent given, the stored rotation at `stored` (unset: none)
/// and the cross-promotion list `products` (null: the packaged one).
Played PlaySteps(const TempFolder& folder, const json& steps, std::optional<int> stored,
                 const json& products = nullptr) {
    std::optional<app_test::ScopedEnvironment> assets;
    if (!products.is_null())
        assets.emplace("STACKRISE_ASSETS", AssetsWithProducts(folder, products).string());
    const std::string file = (folder / "scenario.json").string();
    std::ofstream(file) << json{{"steps", steps}}.dump();
    std::vector<std::string> args = {"--scene",       "game", "--input",   file,
                                     "--max-seconds", "60",   "--set-int", "keyAcceptedGDPR=1"};
    if (stored) {
        args.push_back("--set-int");
        args.push_back("keyCrossProductIndex=" + std::to_string(*stored));
    }
    Played played = PlaySim(folder, args);
    EXPECT_EQ(played.run.exitCode, 0) << played.run.output;
    EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>{});
    return played;
}

/// Opens the panel `showings` times, closing it in between; each waits for the preview when it shows.
json Showings(int showings, bool previewShows, double delay = 0.5) {
    json steps = json::array();
    for (int i = 0; i < showings; ++i) {
        steps.push_back({{"waitFor", moreGames}, {"delay", delay}, {"tap", moreGames}});
        steps.push_back(
            {{"waitFor", previewShows ? preview : closePanel}, {"delay", 0.4}, {"tap", closePanel}});
    }
    // The last close finishes its hide animation.
    steps.push_back({{"waitFor", moreGames}, {"delay", 0.5}, {"stop", true}});
    return steps;
}

/// The "game_id" of each event `name` in the run's analytics lines.
std::vector<std::string> GameIds(const Played& played, const std::string& name) {
    std::vector<std::string> ids;
    for (const std::string& text : played.Analytics(name)) {
        auto at = text.find("\ngame_id: ");
        ids.push_back(at == std::string::npos ? "(none)" : text.substr(at + 10));
    }
    return ids;
}

// Each showing plays the product at the stored position and stores the next one, wrapping at the
// end of the list; a stored position outside the list shows nothing and stays as it was.
TEST(CrossScenario, EachShowingDisplaysTheStoredPositionsProductAndStoresTheNext) {
    struct Case {
        const char* name;
        json products;  // null: the shipped list of three
        std::optional<int> stored;
        int showings;
        double delay;  // before each tap on "More games"
        std::vector<std::string> shown;
        int storedAfter;
    };
    const json one = json::array({Product("com.example.one", 2)});
    const json two = json::array({Product("com.example.a", 1), Product("com.example.b", 3)});
    const Case cases[] = {
        {"three products from a fresh store",
         nullptr,
         std::nullopt,
         5,
         0.5,
         {shippedIds[0], shippedIds[1], shippedIds[2], shippedIds[0], shippedIds[1]},
         2},
        {"three products, reopened as soon as the panel has closed",
         nullptr,
         1,
         2,
         0.2,
         {shippedIds[1], shippedIds[2]},
         0},
        {"one product", one, 0, 3, 0.5, {"com.example.one", "com.example.one", "com.example.one"}, 0},
        {"stored past the end of a shorter list", two, 2, 2, 0.5, {}, 2},
        {"stored far past the end", nullptr, 7, 1, 0.5, {}, 7},
        {"a negative stored position", nullptr, -1, 1, 0.5, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Played played =
            PlaySteps(folder, Showings(c.showings, !c.shown.empty(), c.delay), c.stored, c.products);
        EXPECT_EQ(GameIds(played, "cross_promotion_show"), c.shown);
        const json& cross = played.state["cross"];
        EXPECT_EQ(cross["crossProductIndex"], c.storedAfter);
        EXPECT_FALSE(cross["open"]);
        EXPECT_FALSE(cross["playing"]) << "closing stops the preview";
        EXPECT_FALSE(cross["previewShown"]);
        if (c.shown.empty())
            EXPECT_TRUE(cross["showedProduct"].is_null());
        else
            EXPECT_EQ(cross["showedProduct"]["productID"], c.shown.back());
    }
}

// While the panel is open the product's name shows and the preview surface appears only once its
// clip has started playing.
TEST(CrossScenario, TheOpenPanelShowsTheNameAndThePreviewOnceItsClipPlays) {
    TempFolder folder;
    json steps = json::array({{{"waitFor", moreGames}, {"delay", 0.5}, {"tap", moreGames}},
                              {{"waitFor", preview}, {"delay", 0.5}, {"stop", true}}});
    Played played = PlaySteps(folder, steps, 2);
    const json& cross = played.state["cross"];
    EXPECT_TRUE(cross["open"]);
    EXPECT_TRUE(cross["playing"]);
    EXPECT_TRUE(cross["previewShown"]);
    EXPECT_EQ(cross["showedProduct"]["productName"], "云端攀登 Cloud Climb");
    EXPECT_EQ(cross["showedProduct"]["videoClip"], "Video/cross_3");
    EXPECT_EQ(cross["crossProductIndex"], 0);
}

// A store tap opens the Android store link of the product on display and reports its id; with no
// product on display, or one without an id, it does nothing.
TEST(CrossScenario, AStoreTapOpensTheDisplayedProductsStorePageAndReportsIt) {
    struct Case {
        const char* name;
        json products;  // null: the shipped list
        int stored;
        std::string tap;
        std::vector<std::string> urls;
        std::vector<std::string> clicked;
    };
    const json noId = json::array({Product("", 1)});
    const Case cases[] = {
        {"the store button", nullptr, 1, store, {"market://details?id=" + shippedIds[1]}, {shippedIds[1]}},
        {"the preview", nullptr, 0, frame, {"market://details?id=" + shippedIds[0]}, {shippedIds[0]}},
        {"before any showing (the stored position is past the end)", nullptr, 3, store, {}, {}},
        {"a product without an id", noId, 0, store, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        json steps = json::array({{{"waitFor", moreGames}, {"delay", 0.5}, {"tap", moreGames}},
                                  {{"waitFor", c.tap}, {"delay", 0.5}, {"tap", c.tap}},
                                  {{"waitFor", c.tap}, {"delay", 0.2}, {"stop", true}}});
        Played played = PlaySteps(folder, steps, c.stored, c.products);
        EXPECT_EQ(played.state["cross"]["openedUrls"], json(c.urls));
        EXPECT_EQ(GameIds(played, "cross_promotion_click"), c.clicked);
    }
}

}  // namespace
