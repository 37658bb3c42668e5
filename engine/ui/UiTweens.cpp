/*
 * Builds tweens that fade a graphic or slide a rectangle sideways. The start value is read at the
 * call, not at the first step.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle Fade(TweenManager& tweens, Graphic& target, float alpha, float duration) {
    return tweens.Add(MakeValueTween(target, duration, target.Color().a, alpha, [](Graphic& g, float a) {
        // Reading the colour afresh at each step keeps changes made to the other channels
        // meanwhile.
        glm::vec4 c = g.Color();
        c.a = a;
        g.SetColor(c);
    }));
}

TweenHandle AnchorPosX(TweenManager& tweens, RectTransform& target, float x, float duration) {
    return tweens.Add(
        MakeValueTween(target, duration, target.AnchoredPosition().x, x, [](RectTransform& r, float v) {
            glm::vec2 p = r.AnchoredPosition();
            p.x = v;
            r.SetAnchoredPosition(p);
        }));
}

}  // namespace engine
