/*
 * Ties field names to the members of the animator controller and its nested records: the
 * controller lists parameters and states, and a state lists its conditions. The name strings stand
 * apart from the C++ identifiers, so renaming a member does not rename its field.
 */
#include "engine/render/AnimatorController.h"

#include "engine/assets/Reflection.h"

namespace engine {

void AnimatorController::Parameter::Reflect(TypeBuilder<Parameter>& type) {
    type.Field("name", &Parameter::name).Field("defaultValue", &Parameter::defaultValue);
}

void AnimatorController::Condition::Reflect(TypeBuilder<Condition>& type) {
    type.Field("parameter", &Condition::parameter).Field("value", &Condition::value);
}

void AnimatorController::State::Reflect(TypeBuilder<State>& type) {
    type.Field("name", &State::name).Field("clip", &State::clip).Field("conditions", &State::conditions);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& type) {
    type.Field("name", &AnimatorController::name)
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states);
}

}  // namespace engine
