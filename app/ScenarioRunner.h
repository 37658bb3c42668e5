#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenario.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

class EventLog;

/// Applies a scenario's steps to a world between frames, in order: each step waits for its moment,
/// and the ones after it wait for it. Every applied step goes to the event log as an "input" event.
class ScenarioRunner {
public:
    /// `keepApplied`: keep every applied step for `Applied()` (a run that saves a record); without
    /// it a long run holds none.
    ScenarioRunner(engine::World& world, EventLog& events, std::vector<ScenarioStep> steps, bool keepApplied);

    /// Applies every step due before the next frame.
    void BeforeFrame();
    /// A "stop" step was applied.
    bool Stopped() const { return stopped; }
    /// Whether the autoplayer should play: the last "bot" step's value, or `initial`.
    bool BotWanted(bool initial) const { return bot.value_or(initial); }
    /// Applies a step now (the autoplayer's, or a due one). Empty, or why it failed: a tap or click
    /// that reached nothing, or not its target (also written as an error line).
    std::string Apply(const ScenarioStep& step);
    /// One line per failed step of the scenario, naming it: each tap or click that failed, and the
    /// "waitFor" step the run ended waiting for, when its condition never held.
    std::vector<std::string> Failures() const;
    /// Every step applied so far, as a step that applies at the same frame count (for replays); empty
    /// unless kept.
    const std::vector<nlohmann::json>& Applied() const { return applied; }

private:
    bool Due(const ScenarioStep& step);
    bool Ready(const ScenarioStep& step) const;
    std::string Tap(const std::string& target);
    std::string Click(const std::string& target);
    /// The object a tap or wait names: "@Handler" is the first active, interactable button whose click
    /// runs that handler; anything else is an active object's path.
    engine::Object* Resolve(const std::string& target) const;

    engine::World& world;
    EventLog& events;
    std::vector<ScenarioStep> steps;
    std::size_t next = 0;
    /// When the waited-for condition of the next step first held (unscaled seconds).
    std::optional<double> readySince;
    std::optional<bool> bot;
    bool keepApplied;
    std::vector<nlohmann::json> applied;
    std::vector<std::string> failures;
    bool stopped = false;
};

}  // namespace app
