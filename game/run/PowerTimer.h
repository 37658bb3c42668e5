#pragma once

#include <functional>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/run/CountDownProcessing.h"

namespace game {

/// The HUD timer of one power-up: an icon and a countdown. The runner sets onCompletion (the
/// power-up's end action) before each StartPower.
class PowerTimer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PowerTimer>& type);

    engine::Ref<engine::Object> powerIcon;
    engine::Ref<CountDownProcessing> countDown;
    /// The power-up's end action.
    std::function<void()> onCompletion;

    /// Moves the timer to the last place among its siblings, so the latest one shows last.
    void OnEnable() override;

    /// Shows the icon and starts the countdown, or lengthens the running one by `duration`.
    void StartPower(float duration);
    void StopPower();

private:
    void OnCountDownComplete();
};

}  // namespace game
