#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/EventLog.h"
#include "app/LevelProgress.h"
#include "app/Scenario.h"
#include "app/ScenarioRunner.h"
#include "app/SimOptions.h"
#include "app/SoundEvents.h"
#include "app/TemporaryFolder.h"
#include "app/bot/Autoplayer.h"
#include "app/host/DesktopChannel.h"
#include "engine/core/World.h"
#include "engine/platform/LocalDate.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace app {

/// One run of the game as `sim`, `shot` and `play` drive it: the saved values, the seed and the
/// local date, the world with every component type, the event log, the desktop channel host, the
/// scenario's input steps and the level bookkeeping. The caller decides how long each frame is
/// and what happens around it (drawing, a window).
class RunSession {
public:
    /// Checks the options, reads the inputs and loads the first scene. Nothing, with `problem` set
    /// to one line saying what is wrong, when that fails.
    static std::unique_ptr<RunSession> Open(const SimOptions& options, DesktopChannelOptions channel,
                                            std::string& problem);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    engine::World& World() { return world; }
    const SimOptions& Options() const { return options; }
    engine::KeyValueStore& Store() { return store; }
    /// A "stop" step was applied, or a bound of the options is reached. A run bounded only by
    /// `--levels` is also bounded in simulated time.
    bool Done() const;
    /// One frame of `seconds`: the due input steps, then the autoplayer's, the world's frame, the
    /// level bookkeeping; what they save is committed together at its end.
    void Step(double seconds);
    /// Writes the state and the record files and prints the summary. One line for each thing that
    /// went wrong: every failed scenario step, a run of levels that ran out of time, a file that could
    /// not be written; empty for a good run.
    std::vector<std::string> Finish();
    /// An input was refused during the run, after its own error line: the update message was empty
    /// or not a JSON object.
    bool RefusedInput() const { return refusedInput; }

private:
    // The date override lasts as long as the session.
    struct DateOverride {
        explicit DateOverride(engine::LocalDate date) { engine::LocalDate::SetOverride(date); }
        ~DateOverride() { engine::LocalDate::SetOverride(std::nullopt); }
    };

    RunSession(SimOptions options, std::unique_ptr<TemporaryFolder> replayFolder,
               std::vector<engine::KeyValueStore::Entry> startingStore, std::vector<ScenarioStep> steps,
               const std::filesystem::path& dataDir, engine::LocalDate date, DesktopChannelOptions channel);
    std::string Start();
    /// The run is bounded only by `--levels` and has used up its simulated time.
    bool LevelsRunTooLong() const;
    /// Once the game scene has started, hands the `--update-message` document to its update check.
    void HandUpdateMessage();

    SimOptions options;
    /// The data folder of a replay with no `--data-dir`; it outlives the store kept in it.
    std::unique_ptr<TemporaryFolder> replayFolder;
    engine::KeyValueStore store;
    engine::Prefs::Scope storeScope;
    DateOverride dateOverride;
    engine::World world;
    EventLog events;
    DesktopChannel channel;
    ScenarioRunner scenario;
    Autoplayer bot;
    SoundEvents sounds;
    LevelProgress progress;
    /// Every value of the store before the first frame (for a replay: first what its record holds).
    std::vector<engine::KeyValueStore::Entry> startingStore;
    /// The `--update-message` document until it is handed over.
    std::optional<std::string> updateMessage;
    bool refusedInput = false;
    int coinsBefore = 0;
    std::chrono::steady_clock::time_point wallStart;
};

}  // namespace app
