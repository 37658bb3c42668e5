#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// One timed step of a scenario file (`sim --input FILE`).
struct ScenarioStep {
    enum class When {
        /// At the first frame that starts at or after `t` unscaled seconds.
        Time,
        /// Before frame `frame` + 1 runs, once `frame` frames have run.
        Frame,
        /// At the first frame after the previous step on which `waitFor` is ready, plus `delay`.
        WaitFor,
    };
    enum class Action { Press, Release, Tap, Click, Key, Native, Scene, Bot, Stop };

    When when = When::Time;
    double t = 0;
    std::uint64_t frame = 0;
    /// "Path/To/Object" (active) or "@Handler" (an active, interactable button with that tap handler).
    std::string waitFor;
    double delay = 0;

    Action action = Action::Stop;
    /// The tap or click target, the native message text or the scene name.
    std::string text;
    int key = 0;
    bool bot = false;

    /// The step as written, for the event log.
    nlohmann::json source;
};

/// Reads `{"steps": [...]}`. On a malformed document, returns nothing and sets `problem` to what is
/// wrong and where ("step 3: ...").
std::optional<std::vector<ScenarioStep>> ParseScenario(const std::string& text, std::string& problem);
/// The same for a document already read.
std::optional<std::vector<ScenarioStep>> ParseScenarioDocument(const nlohmann::json& document,
                                                               std::string& problem);

}  // namespace app
