/*
 * Plays a scale tween between hideScale and showScale, forwards on enabling and backwards on
 * OnHide, with both directions sharing DoAnimation.
 */
#include "game/screens/ScaleAnimation.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ScaleAnimation::OnEnable() {
    DoAnimation(true);
}

void ScaleAnimation::OnHide() {
    DoAnimation(false);
}

void ScaleAnimation::DoAnimation(bool isShow) {
    engine::Transform& t = GetTransform();
    engine::TweenManager& tweens = GetWorld().Tweens();
    // Stops the earlier tween first, so that it cannot keep writing over the scale set next.
    tweens.Kill(t);
    // Starts from the full opposite end, so a hide that interrupts a half-grown show jumps to
    // showScale before it shrinks.
    t.SetLocalScale(isShow ? hideScale : showScale);
    auto tween =
        tweens.Scale(t, isShow ? showScale : hideScale, animationDuration).SetEase(engine::Ease::OutBack);
    if (!isShow) {
        // The object may be destroyed before the tween ends, so the callback tests a Ref.
        engine::Ref<engine::Object> object(Owner());
        tween.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

void ScaleAnimation::Reflect(engine::TypeBuilder<ScaleAnimation>& type) {
    type.Field("showScale", &ScaleAnimation::showScale)
        .Field("hideScale", &ScaleAnimation::hideScale)
        .Field("animationDuration", &ScaleAnimation::animationDuration)
        .Handler("OnHide", &ScaleAnimation::OnHide);
}

}  // namespace game
