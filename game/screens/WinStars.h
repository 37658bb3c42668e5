#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The win screen's stars, painted each time the screen opens from the bonus step the runner rests
/// on (`Level.restStepValue`): one star for any win, two from step `twoStarsStep`, three from step
/// `threeStarsStep`. Earned stars show `spriteLit`, the others `spriteDim`.
class WinStars : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WinStars>& type);

    std::vector<engine::Ref<engine::Image>> stars;
    std::shared_ptr<const engine::Sprite> spriteLit;
    std::shared_ptr<const engine::Sprite> spriteDim;
    /// The bonus steps (their multipliers) that earn the second and the third star.
    int twoStarsStep = 4;
    int threeStarsStep = 8;

    /// The stars a win on the step of multiplier `stepValue` earns (0: no step was reached).
    int StarsFor(int stepValue) const;
    /// How many of `stars` show the lit sprite.
    int LitCount() const;

    void OnEnable() override;
};

}  // namespace game
