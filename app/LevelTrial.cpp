#include "app/LevelTrial.h"

#include <fmt/format.h>

#include <fstream>

#include "app/RunSession.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/Keyname.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/Player.h"
#include "game/screens/ManagerUI.h"

namespace app {

namespace {

/// Seconds the start-up scene and the level's load may take before the first tap.
constexpr double startSeconds = 30;
/// Seconds a level may run beyond its track's time (wall knock-backs, the bonus staircase).
constexpr double overrunSeconds = 60;

bool Showing(const engine::Ref<engine::Object>& popup) {
    return popup && popup->ActiveInHierarchy();
}

/// The scenario of a run with no input: the tap that starts it, when the hint is up.
std::string WriteStartOnly(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / "start-only.json";
    std::ofstream out(file);
    out << R"({"steps": [{"waitFor": "@DisableHighlight", "delay": 0.5, "tap": "@DisableHighlight"}]})";
    return out ? file.string() : std::string();
}

}  // namespace

authoring::TrialRun PlayLevelTrial(int position, bool bot) {
    authoring::TrialRun run;
    std::string problem;
    auto folder = TemporaryFolder::Make("stackrise-check-", problem);
    if (!folder) {
        run.problems.push_back(problem);
        return run;
    }
    SimOptions options;
    options.dataDir = folder->Path() / "data";
    options.bot = bot;
    options.quiet = true;
    options.setInts = {fmt::format("{}={}", game::Keyname::keyLevel, position),
                       fmt::format("{}={}", game::Keyname::keyLevelText, position),
                       // A fresh store that already had its seven reward days: no daily popup.
                       fmt::format("{}=7", game::Keyname::keyDayCount)};
    if (!bot) {
        options.inputFile = WriteStartOnly(folder->Path());
        if (options.inputFile.empty()) {
            run.problems.push_back("cannot write the start-only scenario");
            return run;
        }
    }
    engine::MemoryLogSink log;
    auto session = RunSession::Open(options, DesktopChannelOptions::ForSim("1"), problem);
    if (!session) {
        run.problems.push_back(problem);
        return run;
    }
    engine::World& world = session->World();
    const double frame = 1.0 / options.fps;
    double startedAt = -1, limit = startSeconds;
    while (world.GetTime().time <= limit) {
        game::Level* level = game::Level::instance.Get();
        if (startedAt < 0 && level && level->isLevelStart) {
            if (game::LevelManager* manager = game::LevelManager::instance.Get())
                run.map = manager->currentMapName;
            startedAt = world.GetTime().time;
            limit = startedAt + level->duration + overrunSeconds;
        }
        session->Step(frame);
        level = game::Level::instance.Get();
        if (!level || startedAt < 0) continue;
        if (level->target && level->player) {
            glm::vec3 anchor = level->target->Position();
            float bottom = level->player->GetTransform().Position().y;
            if (auto* body = level->player->Owner().GetComponent<engine::BoxCollider>()) {
                glm::vec3 min, max;
                body->WorldBounds(min, max);
                bottom = min.y;
            }
            run.path.emplace_back(anchor.x, bottom, anchor.z);
        }
        game::ManagerUI* ui = game::ManagerUI::instance.Get();
        if (ui && (Showing(ui->popupWin) || Showing(ui->popupLose))) {
            run.ended = true;
            run.won = Showing(ui->popupWin);
            run.bonusStep = run.won ? level->restStepValue : 0;
            run.seconds = world.GetTime().time - startedAt;
            break;
        }
    }
    if (startedAt < 0) run.problems.push_back("the level never started");
    for (const engine::LogLine& line : log.Lines()) {
        // A fall off the track is one way to lose, reported like a loss at a wall; not a fault.
        bool fellOff = line.text.starts_with(game::Level::fallLossWarning);
        if (line.level != engine::LogLevel::Info && !fellOff) run.problems.push_back(line.text);
    }
    return run;
}

}  // namespace app
