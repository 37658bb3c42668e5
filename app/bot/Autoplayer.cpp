/*
 * Turns what the planners ask for into at most one step per call: shop taps first, then screen
 * taps, then upgrades, and a pointer change only when no tap is due.
 */
#include "app/bot/Autoplayer.h"

namespace app {

namespace {

ScenarioStep Pointer(bool press) {
    ScenarioStep step;
    step.when = ScenarioStep::When::Frame;
    step.action = press ? ScenarioStep::Action::Press : ScenarioStep::Action::Release;
    step.source = {{press ? "press" : "release", true}};
    return step;
}

ScenarioStep Tap(const std::string& target) {
    ScenarioStep step;
    step.when = ScenarioStep::When::Frame;
    step.action = ScenarioStep::Action::Tap;
    step.text = target;
    step.source = {{"tap", step.text}};
    return step;
}

}  // namespace

std::optional<ScenarioStep> Autoplayer::NextStep() {
    if (std::optional<std::string> target = shop.Next(world)) return Tap(*target);
    // A shop visit returns nothing in the pauses between its taps, so Busy keeps the start hint
    // waiting through them.
    if (std::optional<std::string> handler = taps.Next(world, upgrades.Pending(world) || shop.Busy()))
        return Tap("@" + *handler);
    if (std::optional<std::string> handler = upgrades.Next(world)) return Tap("@" + *handler);
    bool want = climb.WantHold(world);
    if (want == holding) return std::nullopt;
    // Noted before the step is applied, so the next call returns no second press.
    holding = want;
    return Pointer(want);
}

std::optional<ScenarioStep> Autoplayer::LetGo() {
    if (!holding) return std::nullopt;
    holding = false;
    return Pointer(false);
}

}  // namespace app
