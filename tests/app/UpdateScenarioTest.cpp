#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AssetsCopy.h"
#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlaySim;
using app_test::ScopedEnvironment;
using nlohmann::json;
using store_test::TempFolder;

namespace {

const std::string updateButton = "UpdateNotice/UpdateMessage/Content/Update";
const std::string closeButton = "UpdateNotice/UpdateMessage/Content/Close";
const std::string storeLink = "market://details?id=com.stackrise.game";

json Message(int id, bool closable, const std::string& target) {
    return {{"messageId", id},
            {"allowToClose", closable},
            {"targetVersion", target},
            {"textTitle", "新版本 NEW VERSION"},
            {"textMessage", "Get " + target}};
}

std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string file = (folder / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

/// Starts the game scene with the document `text` as the update message, plays `steps` (none: just
/// two seconds) and stops; the store stays in `folder`/data for the next run.
Played PlayMessage(const TempFolder& folder, const std::string& text, const json& steps = json::array()) {
    std::vector<std::string> args = {"--scene",          "game",
                                     "--set-int",        "keyAcceptedGDPR=1",
                                     "--update-message", WriteFile(folder, "message.json", text)};
    if (steps.empty()) {
        args.insert(args.end(), {"--frames", "120"});
    } else {
        args.insert(args.end(), {"--input", WriteFile(folder, "scenario.json", json{{"steps", steps}}.dump()),
                                 "--max-seconds", "20"});
    }
    return PlaySim(folder, args);
}

const json& Popups(const Played& played) {
    return played.state["update"]["popups"];
}

std::optional<int> LastShownId(const Played& played) {
    const json& store = played.state["store"];
    if (!store.contains("last_message_update_id")) return std::nullopt;
    return store["last_message_update_id"].get<int>();
}

std::vector<std::string> OpenedUrls(const Played& played) {
    std::vector<std::string> urls;
    for (const json& e : played.OfKind("url")) urls.push_back(e["url"]);
    return urls;
}

/// A copy of the assets with other project settings (`changes` merged in).
std::string AssetsWithSettings(const TempFolder& folder, const json& changes) {
    const std::filesystem::path copy = app_test::CopyAssets(folder);
    json settings = json::parse(app_test::ReadText(copy / "ProjectSettings.json"));
    settings.update(changes);
    std::ofstream(copy / "ProjectSettings.json") << settings.dump();
    return copy.string();
}

// The app is at 1.0.0 (assets/ProjectSettings.json) unless a case says otherwise. Versions compare by
// their digits read as one number once the dots are gone.
TEST(UpdateScenario, AMessageShowsOnlyWhileTheAppVersionIsBelowItsTarget) {
    struct Case {
        const char* appVersion;  // null: the project's own 1.0.0
        const char* target;
        bool shows;
        const char* errorPart;  // in the one error line, or null for none
    };
    const Case cases[] = {
        {nullptr, "1.0.1", true, nullptr},
        {nullptr, "1.0.0", false, nullptr},
        {nullptr, "0.9.9", false, nullptr},
        {nullptr, "2.0.10", true, nullptr},
        // Widths are not compared part by part: 1.0.0 is 100, 0.99.9 is 999.
        {nullptr, "0.99.9", true, nullptr},
        {"1.0.1", "1.0.1", false, nullptr},
        {"1.2.10", "1.3.0", false, nullptr},
        // A target that is no number counts as 0 and never shows; so does one past 32 bits.
        {nullptr, "1.0.x", false, "version \"1.0.x\" is not a 32-bit number"},
        {nullptr, "", false, "version \"\" is not a 32-bit number"},
        {nullptr, "9.9.9.9.9.9.9.9.9.9", false, "version \"9.9.9.9.9.9.9.9.9.9\" is not a 32-bit number"},
        // An app version that is no number counts as 0: every positive target is newer.
        {"dev", "0.0.1", true, "version \"dev\" is not a 32-bit number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appVersion ? c.appVersion : "1.0.0") + " -> " + c.target);
        TempFolder folder;
        std::optional<ScopedEnvironment> assets;
        if (c.appVersion)
            assets.emplace("STACKRISE_ASSETS", AssetsWithSettings(folder, {{"version", c.appVersion}}));
        Played played = PlayMessage(folder, Message(7, true, c.target).dump());
        EXPECT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(Popups(played).size(), c.shows ? 1u : 0u) << Popups(played);
        EXPECT_EQ(played.Analytics("update_popup_show").size(), c.shows ? 1u : 0u);
        EXPECT_EQ(LastShownId(played), c.shows ? std::optional<int>(7) : std::nullopt);
        std::vector<std::string> errors = played.LogTexts("error");
        if (c.errorPart) {
            ASSERT_EQ(errors.size(), 1u) << played.run.output;
            EXPECT_NE(errors[0].find(c.errorPart), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << played.run.output;
        }
    }
}

TEST(UpdateScenario, AClosableMessageShowsOncePerIdAcrossRunsAndAForcedOneOnEveryRun) {
    struct Case {
        json message;
        bool shows;
        std::optional<int> storedAfter;
    };
    // One store for all the runs, in this order.
    const Case runs[] = {
        {Message(7, true, "1.0.1"), true, 7},
        {Message(7, true, "1.0.1"), false, 7},
        {Message(8, true, "1.0.1"), true, 8},
        // A forced message shows on every check and stores nothing.
        {Message(8, false, "1.0.1"), true, 8},
        {Message(9, false, "1.0.1"), true, 8},
        {Message(9, false, "1.0.1"), true, 8},
        // A closable message with the id shown last stays away, even after forced ones.
        {Message(8, true, "1.0.2"), false, 8},
    };
    TempFolder folder;
    int run = 0;
    for (const Case& c : runs) {
        SCOPED_TRACE("run " + std::to_string(++run) + ": " + c.message.dump());
        Played played = PlayMessage(folder, c.message.dump());
        ASSERT_EQ(Popups(played).size(), c.shows ? 1u : 0u) << played.run.output;
        EXPECT_EQ(LastShownId(played), c.storedAfter);
        if (!c.shows) continue;
        const json& popup = Popups(played)[0];
        EXPECT_EQ(popup["id"], c.message["messageId"]);
        EXPECT_EQ(popup["forced"], !c.message["allowToClose"].get<bool>());
        EXPECT_EQ(popup["closeButton"], c.message["allowToClose"]);
        EXPECT_EQ(popup["title"], c.message["textTitle"]);
        EXPECT_EQ(popup["text"], c.message["textMessage"]);
    }
}

TEST(UpdateScenario, ADocumentThatIsNoMessageGivesOneLineNamingTheFileAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::string text;
        const char* errorPart;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"not JSON", "{\"messageId\": 7,", "not a JSON document"},
        {"only spaces", "  \n", "not a JSON document"},
        {"a list", "[" + Message(7, true, "1.0.1").dump() + "]", "not a JSON object"},
        {"a text", "\"1.0.1\"", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Played played = PlayMessage(folder, c.text);
        EXPECT_EQ(played.run.exitCode, 1) << played.run.output;
        std::vector<std::string> errors = played.LogTexts("error");
        ASSERT_EQ(errors.size(), 1u) << played.run.output;
        EXPECT_NE(errors[0].find((folder / "message.json").string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.errorPart), std::string::npos) << errors[0];
        EXPECT_TRUE(Popups(played).empty());
        EXPECT_TRUE(played.Analytics("update_popup_show").empty());
        // The run went on to its bound.
        EXPECT_EQ(played.state["frame"], 120);
        EXPECT_EQ(played.state["scene"], "game");
    }
}

TEST(UpdateScenario, MembersMissingOrOfTheWrongTypeKeepTheirDefaults) {
    struct Case {
        json message;
        bool shows;
        std::size_t errors;
    };
    const Case cases[] = {
        // All defaults: id 0 is the stored default, so a closable message of id 0 never shows.
        {json::object(), false, 0},
        // The default target 1.0.1 is above the app's 1.0.0.
        {{{"messageId", 3}}, true, 0},
        {{{"messageId", 3}, {"targetVersion", 101}}, true, 1},
        {{{"messageId", "3"}, {"allowToClose", false}}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.dump());
        TempFolder folder;
        Played played = PlayMessage(folder, c.message.dump());
        EXPECT_EQ(played.run.exitCode, 0) << played.run.output;
        ASSERT_EQ(Popups(played).size(), c.shows ? 1u : 0u) << played.run.output;
        EXPECT_EQ(played.LogTexts("error").size(), c.errors) << played.run.output;
        if (c.shows) {
            EXPECT_EQ(Popups(played)[0]["title"], "NEW VERSION");
            EXPECT_EQ(Popups(played)[0]["text"], "Have new version");
        }
    }
}

TEST(UpdateScenario, TheUpdateButtonOpensTheStorePageAndTheCloseButtonRemovesThePopup) {
    struct Case {
        const char* name;
        json message;
        // A list, not a json: a json braced from one step is that step under clang, not a list of one.
        std::vector<json> steps;
        std::vector<std::string> urls;
        std::size_t updateTaps;
        std::size_t closeTaps;
        std::size_t popupsLeft;
        std::size_t failedSteps;
    };
    auto after = [](json step) {
        step["waitFor"] = updateButton;
        step["delay"] = 0.5;
        return step;
    };
    const Case cases[] = {
        {"update by a finger",
         Message(7, true, "1.0.1"),
         {after({{"click", updateButton}})},
         {storeLink},
         1,
         0,
         1,
         0},
        {"update twice, by handler",
         Message(7, true, "1.0.1"),
         {after({{"tap", "@OnUpdateTapped"}}), after({{"tap", "@OnUpdateTapped"}})},
         {storeLink, storeLink},
         2,
         0,
         1,
         0},
        {"close", Message(7, true, "1.0.1"), {after({{"click", closeButton}})}, {}, 0, 1, 0, 0},
        {"update, then close",
         Message(7, true, "1.0.1"),
         {after({{"tap", updateButton}}), after({{"tap", "@OnCloseTapped"}})},
         {storeLink},
         1,
         1,
         0,
         0},
        // A forced message has no close button; the popup stays whatever is tapped.
        {"forced: no close",
         Message(7, false, "1.0.1"),
         {after({{"tap", "@OnCloseTapped"}}), after({{"tap", updateButton}})},
         {storeLink},
         1,
         0,
         1,
         1},
        // The popup covers the start screen: a finger on the shop button lands on its backdrop.
        {"covers the HUD", Message(7, true, "1.0.1"), {after({{"click", "HUD/ShopButton"}})}, {}, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        json steps = c.steps;
        steps.push_back({{"t", 8}, {"stop", true}});
        Played played = PlayMessage(folder, c.message.dump(), steps);
        EXPECT_EQ(played.run.exitCode, c.failedSteps ? 1 : 0) << played.run.output;
        EXPECT_EQ(OpenedUrls(played), c.urls);
        EXPECT_EQ(played.Analytics("update_popup_show").size(), 1u);
        EXPECT_EQ(played.Analytics("update_update_tapped").size(), c.updateTaps);
        EXPECT_EQ(played.Analytics("update_close_tapped").size(), c.closeTaps);
        EXPECT_EQ(Popups(played).size(), c.popupsLeft);
        // The events come without parameters.
        for (const char* name : {"update_popup_show", "update_update_tapped", "update_close_tapped"})
            for (const std::string& line : played.Analytics(name))
                EXPECT_EQ(line, std::string("eventname: ") + name);
        EXPECT_EQ(played.Loads("game"), 1) << "the run never started";
    }
}

TEST(UpdateScenario, TheStoreLinkCarriesThePackageIdOfTheProjectSettings) {
    TempFolder folder;
    ScopedEnvironment assets("STACKRISE_ASSETS",
                             AssetsWithSettings(folder, {{"packageId", "org.example.tower"}}));
    Played played = PlayMessage(
        folder, Message(7, true, "1.0.1").dump(),
        {{{"waitFor", "@OnUpdateTapped"}, {"tap", "@OnUpdateTapped"}}, {{"t", 3}, {"stop", true}}});
    EXPECT_EQ(OpenedUrls(played), std::vector<std::string>{"market://details?id=org.example.tower"})
        << played.run.output;
}

TEST(UpdateScenario, AnUnreadableMessageFileStopsTheCommandBeforeItStarts) {
    TempFolder folder;
    Played played =
        PlaySim(folder, {"--scene", "game", "--update-message", (folder / "missing.json").string()});
    EXPECT_EQ(played.run.exitCode, 1);
    EXPECT_NE(played.run.output.find("missing.json: cannot read it"), std::string::npos) << played.run.output;
    EXPECT_TRUE(played.events.empty());
}

}  // namespace
