#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "StackriseProcess.h"
#include "game/screens/SoundEffect.h"

namespace app_test {

/// A finished `stackrise sim` run: what it printed, its event log and its final state.
struct Played {
    Run run;
    std::vector<nlohmann::json> events;
    nlohmann::json state;

    std::vector<nlohmann::json> OfKind(const std::string& kind) const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& e : events)
            if (e["kind"] == kind) found.push_back(e);
        return found;
    }
    /// The unscaled times at which `effect` played.
    std::vector<double> SoundTimes(game::SoundEffect effect) const {
        std::vector<double> times;
        for (const nlohmann::json& e : OfKind("sound"))
            if (e["index"] == int(effect)) times.push_back(e["t"].get<double>());
        return times;
    }
    std::vector<std::string> LogTexts(const std::string& level) const {
        std::vector<std::string> texts;
        for (const nlohmann::json& e : OfKind("log"))
            if (e["level"] == level) texts.push_back(e["text"]);
        return texts;
    }
    /// The analytics lines of the events named `name` (its name line, then one line per parameter).
    std::vector<std::string> Analytics(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& text : LogTexts("info"))
            if (text == "eventname: " + name || text.starts_with("eventname: " + name + "\n"))
                found.push_back(text);
        return found;
    }
    int Loads(const std::string& scene) const {
        int loads = 0;
        for (const nlohmann::json& e : OfKind("scene")) loads += e["name"] == scene;
        return loads;
    }
};

/// A scenario file of tests/scenarios/.
inline std::filesystem::path ScenarioFile(const std::string& name) {
    return std::filesystem::path(STACKRISE_SCENARIOS) / name;
}

/// Runs `sim` with `args` plus the store in `folder`/`dataDir` and the event and state files, quietly.
inline Played PlaySim(const store_test::TempFolder& folder, std::vector<std::string> args,
                      const std::string& dataDir = "data") {
    const std::string events = (folder / "events.jsonl").string();
    const std::string state = (folder / "state.json").string();
    std::filesystem::remove(events);
    std::filesystem::remove(state);
    args.insert(args.begin(), "sim");
    for (const std::string& extra :
         {std::string("--data-dir"), (folder / dataDir).string(), std::string("--events"), events,
          std::string("--state"), state, std::string("--quiet")})
        args.push_back(extra);
    Played played{Stackrise(folder, args), {}, {}};
    played.events = ReadEvents(events);
    played.state = nlohmann::json::parse(ReadText(state), nullptr, false);
    return played;
}

/// Plays a scenario file in the game scene started directly.
inline Played PlayScenario(const store_test::TempFolder& folder, const std::string& scenario,
                           std::vector<std::string> args = {}, const std::string& dataDir = "data") {
    for (const std::string& extra :
         {std::string("--scene"), std::string("game"), std::string("--input"),
          ScenarioFile(scenario).string(), std::string("--max-seconds"), std::string("90")})
        args.push_back(extra);
    return PlaySim(folder, args, dataDir);
}

}  // namespace app_test
