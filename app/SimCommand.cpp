#include "app/SimCommand.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "app/EventLog.h"
#include "app/RegisterTypes.h"
#include "app/RunRecord.h"
#include "app/ScenarioRunner.h"
#include "app/StateDump.h"
#include "app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/LocalDate.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace app {

namespace {

// One error line on the console, whatever the quiet switch says.
int Fail(const std::string& text) {
    engine::Log::SetConsole(true);
    engine::Log::Error("{}", text);
    return 1;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool WriteJson(const std::filesystem::path& file, const nlohmann::json& document) {
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

// The steps of --input, or the settings and steps of --replay. Empty when all is well.
std::string ReadInputs(SimOptions& options, std::vector<ScenarioStep>& steps) {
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
        auto record = nlohmann::json::parse(*text, nullptr, false);
        problem = record.is_discarded() ? "not a JSON document" : ReadRunRecord(record, options, steps);
    }
    return problem.empty() ? std::string() : what + problem;
}

// The run's local date for as long as it lasts.
class DateOverride {
public:
    explicit DateOverride(engine::LocalDate date) { engine::LocalDate::SetOverride(date); }
    ~DateOverride() { engine::LocalDate::SetOverride(std::nullopt); }
    DateOverride(const DateOverride&) = delete;
    DateOverride& operator=(const DateOverride&) = delete;
};

}  // namespace

int RunSim(const SimOptions& given) {
    SimOptions options = given;
    engine::Log::SetConsole(!options.quiet);
    if (!options.inputFile.empty() && !options.replayFile.empty()) return Fail("sim: --input and --replay exclude each other");
    std::vector<ScenarioStep> steps;
    if (auto problem = ReadInputs(options, steps); !problem.empty()) return Fail("sim: " + problem);
    if (options.fps <= 0) return Fail("sim: --fps must be above 0");
    if (options.frames < 0) return Fail("sim: --frames must not be negative");
    if (options.maxSeconds < 0) return Fail("sim: --max-seconds must not be negative");
    if (options.date.empty()) {
        engine::LocalDate today = engine::LocalDate::Today();
        options.date = fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day);
    }
    auto date = engine::LocalDate::Parse(options.date);
    if (!date) return Fail("sim: --date " + options.date + ": expected a calendar day as YYYY-MM-DD");
    DateOverride dateScope(*date);
    engine::Random::Seed(options.seed);

    auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return Fail("sim: no data folder to keep the store in");
    engine::KeyValueStore store(*dataDir / engine::KeyValueStore::DefaultFileName);
    engine::Prefs::Scope storeScope(store);
    if (auto problem = StoreSettings(store, options.setInts, options.setFloats, options.setStrings); !problem.empty())
        return Fail("sim: " + problem);

    engine::World world;
    RegisterTypes(world.Types());
    EventLog events(world, options.eventsFile);
    if (!options.eventsFile.empty() && !events.IsOpen())
        return Fail("sim: cannot write the event file " + options.eventsFile.string());
    ScenarioRunner scenario(world, events, std::move(steps));
    world.Scenes().AddLoadedListener([&](const engine::Scene& scene) {
        events.Add("scene", {{"name", scene.name}, {"index", scene.buildIndex}});
    });

    bool asked = options.scene.empty() ? world.Scenes().LoadScene(0) : world.Scenes().LoadScene(options.scene);
    if (!asked) return Fail("sim: unknown scene " + (options.scene.empty() ? std::string("0") : options.scene));

    const auto wallStart = std::chrono::steady_clock::now();
    const bool unbounded = options.frames == 0 && options.maxSeconds == 0;
    const int frames = unbounded ? 600 : options.frames;
    const double frameTime = 1.0 / options.fps;
    while ((frames == 0 || world.GetTime().frameCount < static_cast<std::uint64_t>(frames)) &&
           (options.maxSeconds == 0 || world.GetTime().unscaledTime + frameTime / 2 < options.maxSeconds)) {
        scenario.BeforeFrame();
        if (scenario.Stopped()) break;
        world.Frame(frameTime);
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    nlohmann::json state = StateDump(world, store);
    if (!options.stateFile.empty() && !WriteJson(options.stateFile, state))
        return Fail("sim: cannot write the state file " + options.stateFile.string());
    if (!options.recordFile.empty() && !WriteJson(options.recordFile, MakeRunRecord(options, scenario.Applied())))
        return Fail("sim: cannot write the record file " + options.recordFile.string());
    const double simulated = world.GetTime().unscaledTime;
    engine::Log::Info("sim: {} frames of {}, {:.2f} s simulated in {:.3f} s ({:.0f}x real time), state hash {}",
                      world.GetTime().frameCount, world.Scenes().Current().name, simulated, wallSeconds,
                      wallSeconds > 0 ? simulated / wallSeconds : 0.0, StateHash(state));
    return 0;
}

}  // namespace app
