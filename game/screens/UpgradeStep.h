#pragma once

namespace game {

/// `duration` + `step`, summed in single precision and rounded to one decimal (ties to the even
/// digit), so that repeated steps never drift: 5.0 + 0.2 three times gives 5.6 exactly as written.
float AddUpgradeStep(float duration, float step);

}  // namespace game
