/*
 * Opens, drives and closes one run of the game. Open gathers and checks the inputs, builds the
 * session and calls Start, which fills the store and asks for the first scene. The caller then
 * repeats Step until Done is true and calls Finish for the output files and the summary. Failures
 * travel as text: an empty string means success, and Open hands the first problem to its caller
 * with a null session. Settings read from a replay pass through the same checks as those from
 * flags.
 */
#include "app/RunSession.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/RegisterTypes.h"
#include "app/RunFlags.h"
#include "app/RunRecord.h"
#include "app/StateDump.h"
#include "app/StoredSettings.h"
#include "app/TemporaryFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "game/data/GameData.h"
#include "game/screens/SoundManager.h"
#include "services/CheckUpdateController.h"

namespace app {

namespace {

// How long a run bounded only by a count of levels may go on: a game that waits for input that never
// comes (or whose level never ends) stops there.
constexpr double levelsRunSeconds = 3600;

// Reads bytes unchanged. Nothing is returned when the file cannot be opened, which differs from an
// empty string for an empty file.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool WriteJson(const std::filesystem::path& file, const nlohmann::json& document) {
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    // The replace handler writes a substitute character for invalid UTF-8, where the default would
    // throw. If the file did not open, the write does nothing and the stream state below reports
    // it.
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

// The steps of --input, or the settings, starting store and steps of --replay. Empty when all is well.
std::string ReadInputs(SimOptions& options, std::vector<engine::KeyValueStore::Entry>& startingStore,
                       std::vector<ScenarioStep>& steps) {
    // Tested here as well as by the flags, so it also holds for options that were not filled in by
    // the command line parser.
    if (!options.inputFile.empty() && !options.replayFile.empty())
        return "--input and --replay exclude each other";
    const std::filesystem::path& file = options.replayFile.empty() ? options.inputFile : options.replayFile;
    if (file.empty()) return {};
    const std::string what = (options.replayFile.empty() ? "scenario " : "replay ") + file.string() + ": ";
    auto text = ReadText(file);
    if (!text) return what + "cannot read it";
    std::string problem;
    if (options.replayFile.empty()) {
        auto read = ParseScenario(*text, problem);
        if (read) steps = std::move(*read);
    } else {
        // With exceptions turned off, bad JSON gives a discarded value instead of a throw.
        auto record = nlohmann::json::parse(*text, nullptr, false);
        problem = record.is_discarded() ? "not a JSON document"
                                        : ReadRunRecord(record, options, startingStore, steps);
    }
    // Success is judged by `problem` alone, so a parser that fails has to set it. The prefix names
    // the source, as in "replay run.json: not a JSON document".
    return problem.empty() ? std::string() : what + problem;
}

std::string CheckBounds(const SimOptions& options) {
    if (options.fps <= 0) return "--fps must be above 0";
    if (options.frames < 0) return "--frames must not be negative";
    if (options.maxSeconds < 0) return "--max-seconds must not be negative";
    if (options.levels < 0) return "--levels must not be negative";
    return {};
}

// The channel stand-in keeps its game archives beside the store, as a channel keeps them per player.
DesktopChannelOptions KeptIn(DesktopChannelOptions options, const std::filesystem::path& dataDir) {
    // A file chosen by the caller stands; only an empty path gets the default.
    if (options.archiveFile.empty()) options.archiveFile = dataDir / "channel_archives.json";
    return options;
}

}  // namespace

std::unique_ptr<RunSession> RunSession::Open(const SimOptions& given, DesktopChannelOptions channel,
                                             std::string& problem) {
    // A working copy, because a replay overwrites settings and an empty date is filled in below.
    // The caller's options stay untouched.
    SimOptions options = given;
    std::vector<engine::KeyValueStore::Entry> startingStore;
    std::vector<ScenarioStep> steps;
    problem = ReadInputs(options, startingStore, steps);
    // Comes after ReadInputs so that bounds taken from a replay's record are checked too.
    if (problem.empty()) problem = CheckBounds(options);
    if (!problem.empty()) return nullptr;
    std::optional<std::string> updateMessage;
    if (!options.updateMessageFile.empty()) {
        updateMessage = ReadText(options.updateMessageFile);
        if (!updateMessage) {
            problem = "update message " + options.updateMessageFile.string() + ": cannot read it";
            return nullptr;
        }
    }
    // The actual day is written back into the options, so a record made today repeats with today's
    // date later on. Padding gives the form ReadRunDate expects: year 2024, month 3, day 5 becomes
    // "2024-03-05".
    if (options.date.empty()) {
        engine::LocalDate today = engine::LocalDate::Today();
        options.date = fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day);
    }
    // Checked again because a replay's date comes from its record and has not been through the
    // flag's validator.
    auto date = ReadRunDate(options.date);
    if (!date) {
        problem = "--date " + options.date + ": expected a calendar day as YYYY-MM-DD from 1970 to 9999";
        return nullptr;
    }
    // A replay starts from its record's store: in a folder of its own unless one is named.
    std::unique_ptr<TemporaryFolder> replayFolder;
    if (!options.replayFile.empty() && options.dataDir.empty()) {
        replayFolder = TemporaryFolder::Make("stackrise-replay-", problem);
        if (!replayFolder) return nullptr;
    }
    auto dataDir = engine::PrepareDataDirectory(replayFolder ? replayFolder->Path() : options.dataDir);
    if (!dataDir) {
        problem = "no data folder to keep the store in";
        return nullptr;
    }
    std::unique_ptr<RunSession> session(new RunSession(std::move(options), std::move(replayFolder),
                                                       std::move(startingStore), std::move(steps), *dataDir,
                                                       *date, std::move(channel)));
    session->updateMessage = std::move(updateMessage);
    // If this fails, leaving the function destroys the session, which also lifts the date override
    // and releases the replay folder.
    problem = session->Start();
    if (!problem.empty()) return nullptr;
    return session;
}

// Members are built in the order the class declares them, and that order matters: the store
// precedes the scope that refers to it, and the world precedes the objects that take it.
// Destruction runs in reverse. `o` has been moved from after the first initializer, so the later
// ones read the member `options`.
RunSession::RunSession(SimOptions o, std::unique_ptr<TemporaryFolder> replayFolder,
                       std::vector<engine::KeyValueStore::Entry> startingValues,
                       std::vector<ScenarioStep> steps, const std::filesystem::path& dataDir,
                       engine::LocalDate date, DesktopChannelOptions channelOptions)
    : options(std::move(o)),
      replayFolder(std::move(replayFolder)),
      store(dataDir / engine::KeyValueStore::DefaultFileName),
      storeScope(store),
      dateOverride(date),
      world(),
      events(world, options.eventsFile),
      channel(world, events, KeptIn(std::move(channelOptions), dataDir)),
      scenario(world, events, std::move(steps), !options.recordFile.empty()),
      bot(world),
      sounds(events),
      startingStore(std::move(startingValues)) {
    // Seeding waits until the members are built, so draws made while building them cannot shift
    // the run's sequence.
    engine::Random::Seed(options.seed);
}

RunSession::~RunSession() = default;

std::string RunSession::Start() {
    // Has to precede the scene load, since scenes name component types that are looked up in this
    // registry.
    RegisterTypes(world.Assets().Reflection());
    if (!options.eventsFile.empty() && !events.IsOpen())
        return "cannot write the event file " + options.eventsFile.string();
    if (!options.replayFile.empty()) {
        // Leftover values would mix with those of the record and the run could differ, so only an
        // empty store is accepted.
        if (!store.Entries().empty())
            return "--data-dir " + options.dataDir.string() +
                   " already holds saved values; a replay starts from the values of its record";
        if (auto problem = StoreEntries(store, startingStore); !problem.empty()) return problem;
    }
    // For a replay these lists were emptied when the record was read, so nothing is added to its
    // store.
    if (auto problem = StoreSettings(store, options.setInts, options.setFloats, options.setStrings);
        !problem.empty())
        return problem;
    // Taken after the given values are stored and before a scene is asked for, so a record
    // includes the former and nothing the game saves.
    startingStore = store.Entries();
    world.Application().SetUrlOpener([this](const std::string& url) {
        events.Add("url", {{"url", url}});
        engine::Log::Info("open URL {}", url);
    });
    // Added before the load is requested, so that the first scene is reported as well.
    world.Scenes().AddLoadedListener([this](const engine::Scene& scene) {
        events.Add("scene", {{"name", scene.name}, {"index", scene.buildIndex}});
        sounds.Follow(game::SoundManager::instance.Get());
    });
    bool asked =
        options.scene.empty() ? world.Scenes().LoadScene(0) : world.Scenes().LoadScene(options.scene);
    if (!asked) return "unknown scene " + (options.scene.empty() ? std::string("0") : options.scene);
    coinsBefore = game::GameData::coin();
    wallStart = std::chrono::steady_clock::now();
    return {};
}

// Any frame or time bound switches this limit off, since such a run ends by itself. The half frame
// added is explained at Done.
bool RunSession::LevelsRunTooLong() const {
    return options.levels > 0 && options.frames == 0 && options.maxSeconds == 0 &&
           world.GetTime().unscaledTime + 0.5 / options.fps >= levelsRunSeconds;
}

// Half a frame is added to the clock because summed frame times are inexact. At 60 fps with a
// bound of 10 s, frame 600 may stand at 9.9999 s and still counts as the end, while frame 599, at
// about 9.983 + 0.008 s, does not. A bound of 0 is skipped.
bool RunSession::Done() const {
    const engine::Time& time = world.GetTime();
    return scenario.Stopped() || LevelsRunTooLong() ||
           (options.frames > 0 && time.frameCount >= static_cast<std::uint64_t>(options.frames)) ||
           (options.maxSeconds > 0 && time.unscaledTime + 0.5 / options.fps >= options.maxSeconds) ||
           (options.levels > 0 && progress.Finished() >= options.levels);
}

void RunSession::Step(double seconds) {
    // The scripted taps before the world's frame are saved with it, as a tap inside it would be.
    engine::Prefs::Frame saves;
    scenario.BeforeFrame();
    // A stop step that has just been applied ends the run before the world advances, so no further
    // frame is counted.
    if (scenario.Stopped()) return;
    // Either call may yield a step. It is applied before the world's frame, so the game sees it in
    // this same frame.
    auto botStep = scenario.BotWanted(options.bot) ? bot.NextStep() : bot.LetGo();
    if (botStep) scenario.Apply(*botStep);
    world.Frame(seconds);
    // Follows the world's frame so that a level ending in it is counted before the caller next
    // asks Done.
    progress.AfterFrame();
    HandUpdateMessage();
}

void RunSession::HandUpdateMessage() {
    constexpr int gameScene = 1;
    auto* check = services::CheckUpdateController::instance.Get();
    // Until the message, the game scene and the controller are all present this returns, and the
    // next Step tries again.
    if (!updateMessage || world.Scenes().Current().buildIndex != gameScene || !check) return;
    const std::string text = std::move(*updateMessage);
    // Moving the text out leaves the optional engaged, so without the reset the message would be
    // handed over again on each later frame.
    updateMessage.reset();
    const std::string source = "update message " + options.updateMessageFile.string();
    if (text.empty()) {
        engine::Log::Error("{}: the file is empty; no update message shown", source);
        refusedInput = true;
        return;
    }
    refusedInput = !check->CheckUpdate(text, source);
}

std::vector<std::string> RunSession::Finish() {
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::vector<std::string> problems = scenario.Failures();
    const int played = progress.Finished();
    // The count is compared as well, because the last level may end in the very frame that uses up
    // the time; that run is good.
    if (LevelsRunTooLong() && played < options.levels)
        problems.push_back(fmt::format("stopped after {:.0f} s of simulated time with {} of {} levels played",
                                       levelsRunSeconds, played, options.levels));
    // Built even when no state file is wanted, as the summary prints its hash.
    nlohmann::json state = StateDump(world, store);
    if (!options.stateFile.empty() && !WriteJson(options.stateFile, state))
        problems.push_back("cannot write the state file " + options.stateFile.string());
    // Writes the options as the session resolved them, together with the store snapshot from
    // Start. A failed write adds a line to the problems and the summary is still printed.
    if (!options.recordFile.empty() &&
        !WriteJson(options.recordFile, MakeRunRecord(options, startingStore, scenario.Applied())))
        problems.push_back("cannot write the record file " + options.recordFile.string());
    const double simulated = world.GetTime().unscaledTime;
    engine::Log::Info(
        "summary: {} levels ({} won, {} lost), coins {} -> {}; {} frames of {}, {:.2f} s simulated in {:.3f} "
        "s "
        "({:.0f}x real time); state hash {}",
        progress.Finished(), progress.Won(), progress.Lost(), coinsBefore, game::GameData::coin(),
        world.GetTime().frameCount, world.Scenes().Current().name, simulated, wallSeconds,
        wallSeconds > 0 ? simulated / wallSeconds : 0.0, StateHash(state));
    return problems;
}

}  // namespace app
