#pragma once

namespace game {

enum class PowerUpKind;

/// `duration` + `step`, summed in single precision and rounded to one decimal (ties to the even
/// digit), so that repeated steps never drift: 5.0 + 0.2 three times gives 5.6 exactly as written.
float AddUpgradeStep(float duration, float step);

/// One upgrade step of the stored duration of `kind`: `throughStep` for the power-up whose row says
/// so, `step` for the others. Every way of paying for a step (coins, a video) takes it here.
void TakeUpgradeStep(PowerUpKind kind, float step, float throughStep);

}  // namespace game
