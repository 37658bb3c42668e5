/*
 * Paints the win screen's stars from the bonus step the run ended on. OnEnable turns the step into
 * a star count with StarsFor and gives each image its lit or dim sprite; LitCount reads the result
 * back from the images.
 */
#include "game/screens/WinStars.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Image.h"
#include "game/run/Level.h"

namespace game {

int WinStars::StarsFor(int stepValue) const {
    // The higher threshold is tested first. With the defaults 4 and 8, step 8 gives 3, step 5
    // gives 2 and step 0 gives 1.
    if (stepValue >= threeStarsStep) return 3;
    if (stepValue >= twoStarsStep) return 2;
    return 1;
}

int WinStars::LitCount() const {
    int lit = 0;
    // Empty references count as unlit.
    for (const auto& star : stars) lit += star && star->GetSprite() == spriteLit;
    return lit;
}

void WinStars::OnEnable() {
    // Without a live Level the step is 0, which still earns one star.
    int earned = StarsFor(Level::instance ? Level::instance->restStepValue : 0);
    for (int i = 0; i < int(stars.size()); ++i)
        if (stars[i]) stars[i]->SetSprite(i < earned ? spriteLit : spriteDim);
}

void WinStars::Reflect(engine::TypeBuilder<WinStars>& type) {
    type.Field("stars", &WinStars::stars)
        .Field("spriteLit", &WinStars::spriteLit)
        .Field("spriteDim", &WinStars::spriteDim)
        .Field("twoStarsStep", &WinStars::twoStarsStep)
        .Field("threeStarsStep", &WinStars::threeStarsStep);
}

}  // namespace game
