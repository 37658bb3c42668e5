/*
 * Keeps one boolean per controller parameter and picks the state to show from them. `values` runs
 * parallel to the controller's parameter list, so a parameter's index there is its index here.
 * State is chosen again only when the controller or a value is set; Update just advances the time.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    values.clear();
    if (controller)
        for (const auto& p : controller->parameters) values.push_back(p.defaultValue);
    // Must follow the refill of `values`, which SelectState reads. The pointer leads into the
    // controller, which the shared pointer keeps alive.
    current = SelectState();
    stateTime = 0;
}

int Animator::Index(std::string_view name) const {
    int index = controller ? controller->FindParameter(name) : -1;
    // insert reports true only for a name not seen before, which limits the log to one line.
    if (index < 0 && reported.insert(std::string(name)).second)
        Log::Error("Animator on '{}': the controller has no parameter '{}'", Owner().Name(), name);
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    int index = Index(name);
    if (index < 0) return;
    values[std::size_t(index)] = value;
    // Time restarts only when the state really changes, so setting the same value every frame does
    // not disturb it.
    if (const AnimatorController::State* next = SelectState(); next != current) {
        current = next;
        stateTime = 0;
    }
}

bool Animator::GetBool(std::string_view name) const {
    int index = Index(name);
    return index >= 0 && values[std::size_t(index)];
}

const std::vector<AnimatorController::Parameter>& Animator::Parameters() const {
    static const std::vector<AnimatorController::Parameter> none;
    return controller ? controller->parameters : none;
}

const AnimatorController::State* Animator::SelectState() const {
    if (!controller) return nullptr;
    auto holds = [this](const AnimatorController::Condition& c) {
        // A condition on a parameter the controller lacks never holds.
        int index = controller->FindParameter(c.parameter);
        return index >= 0 && values[std::size_t(index)] == c.value;
    };
    // The first match in the controller's order wins. A state without conditions matches every
    // time, so states after it are never reached.
    for (const auto& state : controller->states)
        if (std::all_of(state.conditions.begin(), state.conditions.end(), holds)) return &state;
    return nullptr;
}

void Animator::Update() {
    stateTime += GetWorld().GetTime().Delta();
}

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Property("controller", &Animator::Controller, &Animator::SetController);
}

}  // namespace engine
