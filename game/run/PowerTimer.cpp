/*
 * Connects a countdown to a power-up's end action: StartPower shows the icon and hooks the
 * countdown, whose completion runs onCompletion and then hides the icon.
 */
#include "game/run/PowerTimer.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

void PowerTimer::OnEnable() {
    GetTransform().SetAsLastSibling();
}

void PowerTimer::StartPower(float duration) {
    if (powerIcon) powerIcon->SetActive(true);
    if (!countDown) return;
    // The reference is tested because the countdown may finish after this timer is gone.
    countDown->onCompletion = [self = engine::Ref<PowerTimer>(this)] {
        if (self) self->OnCountDownComplete();
    };
    countDown->StartCountDown(duration);
}

void PowerTimer::StopPower() {
    if (powerIcon) powerIcon->SetActive(false);
}

void PowerTimer::OnCountDownComplete() {
    if (onCompletion) onCompletion();
    StopPower();
}

void PowerTimer::Reflect(engine::TypeBuilder<PowerTimer>& type) {
    type.Field("powerIcon", &PowerTimer::powerIcon).Field("countDown", &PowerTimer::countDown);
}

}  // namespace game
