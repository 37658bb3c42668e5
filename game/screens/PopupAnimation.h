#pragma once

#include <functional>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/PopupAnimationType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Shows and hides a popup: its content slides in from a side, drops in or scales up, while the dimmed
/// background fades. Every tween lasts ANIMATION_DURATION and runs on unscaled time, so popups play
/// while the game is paused. Enabling the object starts the show; after a hide the object is inactive
/// (or destroyed with destroyOnHide).
///
/// UI content is placed by its anchored position, so the positions below are anchored positions for
/// rect transforms (local positions otherwise).
class PopupAnimation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PopupAnimation>& type);

    static constexpr float ANIMATION_DURATION = 0.15f;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> content;
    PopupAnimationType animationType = PopupAnimationType::moveLeft;
    float backgroundEndAlpha = 0.9f;
    /// Above 0: hides itself this many (scaled) seconds after it was enabled.
    float showDuration = 0;
    /// Above 0: the show starts this many (scaled) seconds after enabling.
    float showDelay = 0;
    bool delayInitOnly = false;
    bool destroyOnHide = false;

    float initialPositionX = 0;
    float initialPositionY = 0;
    float hidePositionX = 0;
    float hidePositionY = 0;
    /// No show or hide tween runs.
    bool isAnimationCompleted = true;

    /// A show (true) or hide (false) tween completed.
    std::function<void(bool)> onCompleted;
    /// 0.5 s after a show completed (true), or when a hide completed (false).
    std::function<void(bool)> onAnimationCompleted;
    /// A show (true) or hide (false) starts.
    std::function<void(bool)> onAnimationStart;

    void Awake() override;
    void OnEnable() override;

    void OnShow();
    /// Ignored while a tween runs.
    void OnHide();
    void CallCallbackAnimationComplete();

private:
    void HideBeforeShow();
    void ScaleTween(bool isShow);
    void VerticalTween(bool isShow);
    void HorizontalTween(bool isShow);
    void FadeBackground(bool isShow);
    void Complete(bool isShow);
    /// hidePositionX on the side the content enters from.
    void SideHidePosition();
};

}  // namespace game
