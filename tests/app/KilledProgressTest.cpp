#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/RunSession.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalDate.h"
#include "engine/store/ChildProcess.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/KillAtWrite.h"
#include "engine/store/Prefs.h"
#include "engine/store/TempFolder.h"
#include "game/data/GameData.h"
#include "game/data/Keyname.h"
#include "game/progress/PopupDailyReward.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"

namespace {

using engine::KeyValueStore;
using game::Keyname;
using store_test::KillAtWrite;
using store_test::TempFolder;

// The run wins shown levels 1 and 2 and stops once shown level 3 has loaded; the positions stay
// below the end of the level order, so position and shown number are equal.
constexpr int kLastShown = 3;
constexpr int kFrameBound = 60 * 600;

/// What a level's end saves.
struct Progress {
    int coin = 0;
    int level = 1;
    int levelText = 1;
    std::optional<int> won;

    std::string Text() const {
        return fmt::format("coins {}, position {}, shown level {}{}", coin, level, levelText,
                           won ? fmt::format(", won position {}", *won) : "");
    }
};

Progress ReadProgress(const TempFolder& folder) {
    KeyValueStore store(folder / KeyValueStore::DefaultFileName);
    Progress p{store.GetInt(Keyname::keyCoin), store.GetInt(Keyname::keyLevel, 1),
               store.GetInt(Keyname::keyLevelText, 1), std::nullopt};
    if (store.HasKey(Keyname::keyLevelWon)) p.won = store.GetInt(Keyname::keyLevelWon);
    return p;
}

bool Loaded(int shown) {
    game::LevelManager* manager = game::LevelManager::instance.Get();
    return game::Level::instance && manager &&
           (shown == 0 || manager->currentLevelName == std::to_string(shown));
}

/// A `sim` run in this (child) process on the store in `folder`, with these options set.
std::unique_ptr<app::RunSession> Open(const TempFolder& folder, app::SimOptions options,
                                      std::vector<std::string>& failures) {
    engine::Log::SetConsole(false);
    options.dataDir = folder.Path();
    options.date = "2025-01-01";
    std::string problem;
    auto session =
        app::RunSession::Open(options, app::DesktopChannelOptions::ForSim(options.rewardCode), problem);
    if (!session) failures.push_back(problem);
    return session;
}

/// Steps `session` until `done` holds, within a bound.
void StepUntil(app::RunSession& session, const std::function<bool()>& done,
               std::vector<std::string>& failures, const std::function<void()>& onFrame = {}) {
    for (int frame = 0; frame < kFrameBound && !done(); ++frame) {
        session.Step(1.0 / session.Options().fps);
        if (onFrame) onFrame();
    }
    if (!done()) failures.push_back("the run never got there");
}

/// Plays `sim --bot` until shown level `shown` (0: any level) has loaded. `onFrame` sees the store
/// after each frame.
void Play(const TempFolder& folder, int shown, std::vector<std::string>& failures,
          const std::function<void()>& onFrame = {}) {
    app::SimOptions options;
    options.bot = true;
    auto loaded = [shown] { return Loaded(shown); };
    if (auto session = Open(folder, options, failures)) StepUntil(*session, loaded, failures, onFrame);
}

/// The unkilled run: how many changes it makes and the balance with which each shown level starts.
struct Reference {
    int changes = 0;
    std::map<int, int> coinsAtStart;
};

Reference PlayUnkilled() {
    TempFolder folder;
    auto file = folder / "reference.txt";
    std::string report = store_test::InChild([&](std::vector<std::string>& failures) {
        KillAtWrite::Arm(0);
        std::map<int, int> coinsAtStart{{1, 0}};
        Play(folder, kLastShown, failures,
             [&] { coinsAtStart.try_emplace(game::GameData::levelText(), game::GameData::coin()); });
        std::ofstream out(file);
        out << KillAtWrite::Written();
        for (auto [shown, coins] : coinsAtStart) out << ' ' << shown << ' ' << coins;
    });
    EXPECT_EQ(report, "") << "the unkilled run";
    Reference reference;
    std::ifstream in(file);
    in >> reference.changes;
    for (int shown, coins; in >> shown >> coins;) reference.coinsAtStart[shown] = coins;
    return reference;
}

// The saved state is one a kill may leave: the shown level goes with the position, and the balance
// holds the pay of every level before the shown one, and of the shown one only while it is marked won.
std::string Inconsistency(const Progress& p, const Reference& reference) {
    if (p.level != p.levelText) return "the shown level is not the position's";
    if (p.won && *p.won != p.level) return "the won mark names another position";
    int paidUpTo = p.levelText + (p.won ? 1 : 0);
    auto expected = reference.coinsAtStart.find(paidUpTo);
    if (expected == reference.coinsAtStart.end()) return "a level the run never reached";
    if (p.coin != expected->second) return fmt::format("the balance should be {}", expected->second);
    return {};
}

TEST(KilledProgress, AKillAtAnyChangeOfALevelsEndNeitherPaysTheLevelTwiceNorLeavesTheShownLevelBehind) {
    const Reference reference = PlayUnkilled();
    ASSERT_GT(reference.changes, 0);
    ASSERT_EQ(reference.coinsAtStart.size(), std::size_t(kLastShown))
        << "every shown level of the run started";
    for (int killAt = 1; killAt <= reference.changes; ++killAt) {
        SCOPED_TRACE(fmt::format("killed at change {} of {}", killAt, reference.changes));
        TempFolder folder;
        std::string ended = store_test::InChild([&](std::vector<std::string>& failures) {
            KillAtWrite::Arm(killAt);
            Play(folder, kLastShown, failures);
        });
        ASSERT_EQ(ended, "killed by signal 9") << "the run repeats the unkilled one up to the kill";
        Progress killed = ReadProgress(folder);
        EXPECT_EQ(Inconsistency(killed, reference), "") << "after the kill: " << killed.Text();

        // The restart loads the level after the last one paid, with no mark left.
        std::string report =
            store_test::InChild([&](std::vector<std::string>& failures) { Play(folder, 0, failures); });
        EXPECT_EQ(report, "");
        Progress restarted = ReadProgress(folder);
        EXPECT_EQ(Inconsistency(restarted, reference), "") << "after the restart: " << restarted.Text();
        EXPECT_FALSE(restarted.won) << "after the restart: " << restarted.Text();
    }
}

// Every stored value, one "key=value" line each.
std::string Text(const std::vector<KeyValueStore::Entry>& entries) {
    std::string text;
    for (const auto& entry : entries)
        text += entry.key + "=" +
                std::visit([](const auto& value) { return fmt::format("{}", value); }, entry.value) + "\n";
    return text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(KilledProgress, AKillInsideAFrameKeepsEveryFrameBeforeItAndNothingOfItsOwn) {
    const Reference reference = PlayUnkilled();
    ASSERT_GT(reference.changes, 0);
    for (int killAt = 1; killAt <= reference.changes; ++killAt) {
        SCOPED_TRACE(fmt::format("killed at change {} of {}", killAt, reference.changes));
        TempFolder folder;
        // What the store held after the last frame that committed, as the run saw it.
        auto lastFrame = folder / "last-frame.txt";
        std::string ended = store_test::InChild([&](std::vector<std::string>& failures) {
            KillAtWrite::Arm(killAt);
            int commits = -1;
            Play(folder, kLastShown, failures, [&] {
                KeyValueStore& store = *engine::Prefs::Current();
                if (store.Commits() == commits) return;
                commits = store.Commits();
                std::ofstream(lastFrame) << Text(store.Entries());
            });
        });
        ASSERT_EQ(ended, "killed by signal 9");
        EXPECT_EQ(Text(KeyValueStore(folder / KeyValueStore::DefaultFileName).Entries()),
                  ReadFile(lastFrame));
    }
}

// The keys a commit changed or removed, in key order, between two lists of entries.
std::string ChangedKeys(const std::vector<KeyValueStore::Entry>& before,
                        const std::vector<KeyValueStore::Entry>& after) {
    std::map<std::string, KeyValueStore::Value> old;
    for (const auto& entry : before) old.emplace(entry.key, entry.value);
    std::map<std::string, bool> changed;
    for (const auto& entry : after) {
        auto found = old.find(entry.key);
        if (found == old.end() || found->second != entry.value) changed[entry.key] = true;
        if (found != old.end()) old.erase(found);
    }
    for (const auto& [key, value] : old) changed[key] = true;
    std::string text;
    for (const auto& [key, yes] : changed) text += (text.empty() ? "" : " ") + key;
    return text;
}

// Six levels from a fresh store: each level costs two commits, its win (coins with the won mark) and
// the move on (both level numbers, the mark dropped, and whatever else the frame saved); the taps
// on popups and upgrades one each. Each commit is one frame's changes.
TEST(FrameCommits, SixLevelsOfTheAutoplayerCostTwoCommitsALevelEachFrameSavedInOne) {
    const std::string win = "keyCoin keyLevelWon";
    const std::string moveOn = "keyLevel keyLevelText keyLevelWon";
    const std::vector<std::string> expected = {
        "keyAcceptedGDPR",
        win,
        moveOn,
        win,
        moveOn + " keyRateShowed",
        win,
        "keyRated",
        "keyDayCount keyLastDate keyLastDayLevel keyLevel keyLevelText keyLevelWon",
        "keyCoin",
        "keyCoin keyMagnetDuration magnetGrade",
        "keyCoin keyX2Duration x2Grade",
        win,
        moveOn,
        win,
        moveOn,
        "keyCoin keyThroughDuration throughGrade",
        win,
        moveOn,
    };
    TempFolder folder;
    auto commitsFile = folder / "commits.txt";
    std::string report = store_test::InChild([&](std::vector<std::string>& failures) {
        std::ofstream out(commitsFile);
        int commits = 0;
        std::vector<KeyValueStore::Entry> saved;
        Play(folder, 7, failures, [&] {
            KeyValueStore& store = *engine::Prefs::Current();
            if (store.Commits() == commits) return;
            if (store.Commits() > commits + 1)
                failures.push_back(fmt::format("a frame made {} commits", store.Commits() - commits));
            commits = store.Commits();
            auto entries = store.Entries();
            out << ChangedKeys(saved, entries) << '\n';
            saved = std::move(entries);
        });
    });
    EXPECT_EQ(report, "");
    std::vector<std::string> commits;
    std::ifstream in(commitsFile);
    for (std::string line; std::getline(in, line);) commits.push_back(line);
    EXPECT_EQ(commits, expected);
}

// The values of `keys` in the store of `folder`, as "key=value; " each ("key absent; " when unset).
std::string Values(const TempFolder& folder, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> stored;
    for (const auto& entry : KeyValueStore(folder / KeyValueStore::DefaultFileName).Entries())
        stored[entry.key] =
            std::visit([](const auto& value) { return fmt::format("{}", value); }, entry.value);
    std::string text;
    for (const std::string& key : keys)
        text += key + (stored.contains(key) ? "=" + stored[key] : " absent") + "; ";
    return text;
}

game::ManagerUI& Hud() {
    return *game::ManagerUI::instance.Get();
}
game::LevelManager& Levels() {
    return *game::LevelManager::instance.Get();
}

struct GroupCase {
    const char* what;
    /// The store before the game scene loads.
    std::vector<std::string> setInts;
    std::vector<std::string> setStrings;
    /// What the group changes.
    std::vector<std::string> keys;
    /// The change, made once the game scene has loaded; a second of frames follows it.
    std::function<void()> act;
};

TEST(KilledProgress, AKillInTheMiddleOfAGroupedChangeKeepsAllOfItOrNothing) {
    const GroupCase cases[] = {
        {"an upgrade step paid with coins",
         {"keyCoin=450"},
         {},
         {Keyname::keyCoin, Keyname::keyMagnetDuration},
         [] { Hud().OnUpgradeMagnet(); }},
        {"a skip for a watched video",
         {"keyLevel=4", "keyLevelText=2"},
         {},
         {Keyname::keyLevel, Keyname::keyLevelText},
         [] {
             Hud().OnLose();
             Hud().OnSkipTapped();
         }},
        {"the daily reward's skin on its last step",
         {"keyLevel=5", "keyLevelText=5", "keyDayCount=6"},
         {},
         {game::GameData::GetDataKeynameUnlockShopItem(0, 3), Keyname::keyUsedSkinId},
         [] { Levels().objPopupDaily->GetComponent<game::PopupDailyReward>()->OnClaimTapped(); }},
        {"the daily reward offered on a new day",
         {"keyLevel=5", "keyLevelText=5"},
         {"keyLastDate=202511"},
         {Keyname::keyLastDate, Keyname::keyLastDayLevel},
         [] {
             engine::LocalDate::SetOverride(engine::LocalDate{2025, 1, 2});
             Levels().CheckDaily();
         }},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads the game scene and makes the change, killed at its given change (0: never; -1: stops
        // before it). The change counts every store change from its start to a second after it.
        auto run = [&](const TempFolder& folder, int killAt) {
            return store_test::InChild([&](std::vector<std::string>& failures) {
                app::SimOptions options;
                options.scene = "game";
                options.setInts = c.setInts;
                options.setStrings = c.setStrings;
                KillAtWrite::Arm(0);
                auto session = Open(folder, options, failures);
                if (!session) return;
                StepUntil(
                    *session, [] { return Loaded(0) && game::ManagerUI::instance; }, failures);
                session->Step(1.0 / 60);
                if (killAt < 0) return;
                KillAtWrite::Arm(killAt);
                c.act();
                for (int frame = 0; frame < 60; ++frame) session->Step(1.0 / 60);
                std::ofstream(folder / "changes.txt") << KillAtWrite::Written();
            });
        };
        TempFolder unchanged;
        ASSERT_EQ(run(unchanged, -1), "");
        TempFolder changed;
        ASSERT_EQ(run(changed, 0), "");
        const std::string before = Values(unchanged, c.keys);
        const std::string after = Values(changed, c.keys);
        ASSERT_NE(before, after);
        int changes = 0;
        std::ifstream(changed / "changes.txt") >> changes;
        for (int killAt = 1; killAt <= changes; ++killAt) {
            SCOPED_TRACE(fmt::format("killed at change {} of {}", killAt, changes));
            TempFolder folder;
            ASSERT_EQ(run(folder, killAt), "killed by signal 9");
            std::string killed = Values(folder, c.keys);
            EXPECT_TRUE(killed == before || killed == after)
                << "after the kill: " << killed << "\nbefore: " << before << "\nafter: " << after;
        }
    }
}

}  // namespace
