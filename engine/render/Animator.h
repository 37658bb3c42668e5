#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

/// Runs an AnimatorController on its object: holds the values of the controller's boolean
/// parameters and derives the state a renderer shows from them. A parameter the controller does not
/// have is an error, logged once per name and animator, and otherwise ignored.
class Animator : public Component {
public:
    static void Reflect(TypeBuilder<Animator>& type);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
    /// Every parameter starts at its default value; the state time starts over.
    void SetController(std::shared_ptr<const AnimatorController> value);

    void SetBool(std::string_view name, bool value);
    /// False for a parameter the controller does not have.
    bool GetBool(std::string_view name) const;
    /// The controller's parameters (empty without a controller).
    const std::vector<AnimatorController::Parameter>& Parameters() const;

    /// The state selected by the parameters, or null when no state's conditions hold.
    const AnimatorController::State* CurrentState() const { return current; }
    /// Scaled seconds since the current state was entered.
    double StateTime() const { return stateTime; }

    void Update() override;

private:
    int Index(std::string_view name) const;
    const AnimatorController::State* SelectState() const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<bool> values;
    const AnimatorController::State* current = nullptr;
    double stateTime = 0;
    mutable std::set<std::string, std::less<>> reported;
};

}  // namespace engine
