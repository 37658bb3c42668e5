/*
 * Plays a list of scenario steps into a running world. Before each frame, BeforeFrame applies
 * steps from the front of the list for as long as the next one is due, and Apply turns each into
 * pointer, key, message, scene or control input. Taps, clicks and waits share Resolve to turn a
 * name into an object. `next` and `readySince` together describe the step being waited for, so
 * they must change together. Apply can also be called directly, which leaves the position in the
 * list alone.
 */
#include "app/ScenarioRunner.h"

#include <fmt/format.h>

#include "app/EventLog.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

// Half a frame of slack, so that a step at t = 1 lands on the frame that starts at 0.99999.
constexpr double timeSlack = 1e-6;

}  // namespace

// The world and the event log are held by reference and must outlive the runner; the steps are its
// own copy.
ScenarioRunner::ScenarioRunner(engine::World& w, EventLog& e, std::vector<ScenarioStep> s, bool keep)
    : world(w), events(e), steps(std::move(s)), keepApplied(keep) {}

// Several steps can go in one call. With steps at t = 5 and then t = 2, the second is applied
// right after the first, because order in the list comes before time.
void ScenarioRunner::BeforeFrame() {
    while (!stopped && next < steps.size() && Due(steps[next])) {
        const ScenarioStep& step = steps[next];
        // Only Tap and Click return a problem from Apply, which is why the message chooses between
        // those two words. A failed step is recorded and passed over; it does not hold up the ones
        // behind it.
        if (std::string problem = Apply(step); !problem.empty())
            failures.push_back(fmt::format("scenario step {} ({} \"{}\"): {}", next + 1,
                                           step.action == ScenarioStep::Action::Tap ? "tap" : "click",
                                           step.text, problem));
        ++next;
        // The ready time belongs to the step just applied. If it stayed set, a following "waitFor"
        // step would skip its own check and count its delay from the old moment.
        readySince.reset();
    }
}

// Meant for the end of a run: called earlier, it also reports a wait that may still be met. A wait
// whose condition held but whose delay had not run out is not listed, nor are steps that were
// never reached.
std::vector<std::string> ScenarioRunner::Failures() const {
    std::vector<std::string> lines = failures;
    if (!stopped && next < steps.size() && steps[next].when == ScenarioStep::When::WaitFor && !readySince)
        lines.push_back(fmt::format("scenario step {} (waitFor \"{}\"): never matched before the run ended",
                                    next + 1, steps[next].waitFor));
    return lines;
}

bool ScenarioRunner::Due(const ScenarioStep& step) {
    const engine::Time& time = world.GetTime();
    switch (step.when) {
        case ScenarioStep::When::Time:
            // The slack absorbs rounding in the summed frame times: a clock at 0.9999995 s already
            // satisfies t = 1.
            return time.unscaledTime + timeSlack >= step.t;
        case ScenarioStep::When::Frame:
            return time.frameCount >= step.frame;
        case ScenarioStep::When::WaitFor:
            // Readiness is latched, which is why Due is not const. If the object is ready at 2.0 s
            // with a delay of 0.5, the step is due from 2.5 s, even if the object has gone
            // inactive by then. Earlier readiness does not count, as the check starts when the
            // step becomes the next one.
            if (!readySince) {
                if (!Ready(step)) return false;
                readySince = time.unscaledTime;
            }
            return time.unscaledTime + timeSlack >= *readySince + step.delay;
    }
    return false;
}

bool ScenarioRunner::Ready(const ScenarioStep& step) const {
    return Resolve(step.waitFor) != nullptr;
}

engine::Object* ScenarioRunner::Resolve(const std::string& target) const {
    if (!target.starts_with('@')) return world.Find(target);
    std::string_view handler = std::string_view(target).substr(1);
    // Takes the first match in the order the world lists its buttons. A plain path, by contrast,
    // is not checked for being interactable.
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>())
        if (button->IsActiveAndEnabled() && button->Interactable() && button->RunsHandler(handler))
            return &button->Owner();
    return nullptr;
}

std::string ScenarioRunner::Apply(const ScenarioStep& step) {
    // Logged before the action runs, so the input precedes the events it causes, and a tap that
    // fails is still on record.
    events.Add("input", {{"step", step.source}});
    if (keepApplied) {
        // Swaps the moment for the current frame count: {"waitFor": "@Play", "delay": 1, "tap":
        // "@Play"} applied at frame 120 is kept as {"frame": 120, "tap": "@Play"}. All the old
        // keys must go, because ReadWhen accepts one moment only and refuses "delay" beside
        // "frame". `source` has to be a JSON object here, as erasing a key from another type
        // throws.
        nlohmann::json replayed = step.source;
        for (const char* moment : {"t", "frame", "waitFor", "delay"}) replayed.erase(moment);
        replayed["frame"] = world.GetTime().frameCount;
        applied.push_back(std::move(replayed));
    }
    engine::Input& input = world.Input();
    glm::vec2 centre = world.Screen().Size() * 0.5f;
    switch (step.action) {
        case ScenarioStep::Action::Press:
            input.SetPointer(true, centre);
            break;
        case ScenarioStep::Action::Release:
            input.SetPointer(false, centre);
            break;
        case ScenarioStep::Action::Tap:
            return Tap(step.text);
        case ScenarioStep::Action::Click:
            return Click(step.text);
        case ScenarioStep::Action::Key:
            input.PressKey(static_cast<engine::KeyCode>(step.key));
            break;
        case ScenarioStep::Action::Native:
            // Logged like the channel host's own replies: every text that reaches the receiver.
            events.Add("channel_in", {{"data", step.text}});
            world.Messages().Enqueue("MarReceive", "recieveMessageFromAndroid", step.text);
            break;
        case ScenarioStep::Action::Scene:
            world.Scenes().LoadScene(step.text);
            break;
        case ScenarioStep::Action::Bot:
            bot = step.bot;
            break;
        case ScenarioStep::Action::Stop:
            // Ends the loop in BeforeFrame, so later steps are not applied, and Failures no longer
            // reports a pending wait. Ending the run itself is left to whoever reads Stopped().
            stopped = true;
            break;
    }
    return {};
}

// Clicks the object itself, whatever covers it: press, release and click on every pointer handler
// it carries.
std::string ScenarioRunner::Tap(const std::string& target) {
    engine::Object* object = Resolve(target);
    std::vector<engine::PointerHandler*> handlers;
    if (object)
        for (engine::Component* c : object->GetComponents<engine::Component>())
            if (auto* handler = dynamic_cast<engine::PointerHandler*>(c)) handlers.push_back(handler);
    // Also covers a target that was not found, since no handlers are gathered without an object.
    if (handlers.empty()) {
        std::string problem = object                    ? "nothing there takes a tap"
                              : target.starts_with('@') ? "no active, interactable button runs that handler"
                                                        : "no active object of that name";
        engine::Log::Error("tap {}: {}", target, problem);
        return problem;
    }
    engine::PointerEvent down{engine::PointerEvent::Kind::Down, world.Screen().Size() * 0.5f,
                              engine::EventSystem::tapPointerId};
    engine::PointerEvent up = down;
    up.kind = engine::PointerEvent::Kind::Up;
    // Every handler gets the press before any gets the release, and the click comes last, carrying
    // the release event.
    for (auto* handler : handlers) handler->OnPointerDown(down);
    for (auto* handler : handlers) handler->OnPointerUp(up);
    for (auto* handler : handlers) handler->OnPointerClick(up);
    return {};
}

// Presses where the object shows, as a player's finger would: whatever is topmost there receives it.
// A click that something else covers is still made, and fails with an error line naming what took it.
std::string ScenarioRunner::Click(const std::string& target) {
    engine::Object* object = Resolve(target);
    // The cast fails for an object with a plain transform, which has no rectangle on a canvas to
    // press.
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(&object->GetTransform()) : nullptr;
    std::string problem;
    if (!rect) {
        problem = object ? "it is not on a canvas" : "no active object of that name";
    } else {
        const engine::Graphic* hit = world.EventSystem().Tap(*rect);
        // A hit on a descendant counts as reaching the target, such as the label drawn over a
        // button.
        if (!hit || !hit->GetTransform().IsChildOf(*rect))
            problem = (hit ? PathOf(hit->GetTransform()) : std::string("nothing")) + " takes the press there";
    }
    if (!problem.empty()) engine::Log::Error("click {}: {}", target, problem);
    return problem;
}

}  // namespace app
