#include "game/screens/UpgradeStep.h"

#include <cmath>

#include "game/data/GameData.h"
#include "game/data/PowerUps.h"

namespace game {

float AddUpgradeStep(float duration, float step) {
    float sum = duration + step;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(double(sum) * 10.0) / 10.0);
}

void TakeUpgradeStep(PowerUpKind kind, float step, float throughStep) {
    float added = PowerUpOf(kind).throughStep ? throughStep : step;
    GameData::powerUpDuration(kind, AddUpgradeStep(GameData::powerUpDuration(kind), added));
}

}  // namespace game
