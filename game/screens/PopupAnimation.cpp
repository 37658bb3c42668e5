/*
 * Plays a popup's entry when its object is enabled and its exit on OnHide, by scale, slide or
 * plain activation. OnEnable starts or schedules OnShow, which calls the start callback, runs the
 * content tween chosen by animationType and fades the background beside it; the tween's end leads
 * to Complete, which settles the state and reports it. isAnimationCompleted gates the exit: each
 * content tween clears it, Complete sets it unless it destroys the object, and OnHide does nothing
 * while it is false.
 */
#include "game/screens/PopupAnimation.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/UiPlacement.h"

using engine::Ease;

namespace game {

namespace {

void Call(const std::function<void(bool)>& callback, bool value) {
    if (callback) callback(value);
}

}  // namespace

// Records the resting place before any show moves the content, and derives hidden places off
// screen. On a 1080 by 1920 screen with a rest at 0,0, the hidden x is -2160 and the hidden y is
// -1920.
void PopupAnimation::Awake() {
    initialPositionX = UiLocalPosition(GetTransform()).x;
    initialPositionY = content ? UiLocalPosition(*content).y : 0.0f;
    const engine::Screen& screen = GetWorld().Screen();
    hidePositionX = initialPositionX - 2.0f * float(screen.width);
    hidePositionY = initialPositionY - float(screen.height);
}

void PopupAnimation::OnEnable() {
    // Drops calls left over from an earlier enable, so an old OnShow or OnHide cannot run in this
    // one.
    CancelInvoke();
    // The duration counts from enabling, so the delay is part of it: a delay of 1 s and a duration
    // of 3 s leave 2 s between OnShow and OnHide.
    if (showDuration > 0) Invoke("OnHide", showDuration, [this] { OnHide(); });
    if (showDelay <= 0) {
        OnShow();
        return;
    }
    HideBeforeShow();
    Invoke("OnShow", showDelay, [this] { OnShow(); });
    // The pending call already has its delay; zeroing the field makes later enables show at once.
    if (delayInitOnly) showDelay = 0;
}

// Puts the popup in its hidden pose for the length of the delay, so that it is not seen in place
// before OnShow runs.
void PopupAnimation::HideBeforeShow() {
    if (content) {
        switch (animationType) {
            case PopupAnimationType::scale:
                content->SetLocalScale(glm::vec3(0));
                break;
            case PopupAnimationType::moveDown:
                SetUiLocalPosition(*content, {UiLocalPosition(*content).x, hidePositionY});
                break;
            case PopupAnimationType::moveLeft:
            case PopupAnimationType::moveRight:
                SideHidePosition();
                SetUiLocalPosition(*content, {hidePositionX, UiLocalPosition(*content).y});
                break;
            // The show of `none` only activates the content, so it waits hidden.
            case PopupAnimationType::none:
                content->Owner().SetActive(false);
                break;
        }
    }
    if (background) {
        glm::vec4 color = background->Color();
        background->SetColor({color.r, color.g, color.b, 0});
    }
}

void PopupAnimation::OnShow() {
    Call(onAnimationStart, true);
    switch (animationType) {
        case PopupAnimationType::scale:
            ScaleTween(true);
            break;
        case PopupAnimationType::moveDown:
            VerticalTween(true);
            break;
        case PopupAnimationType::moveLeft:
        case PopupAnimationType::moveRight:
            HorizontalTween(true);
            break;
        case PopupAnimationType::none:
            // No tween runs for this type, so both completion callbacks fire here instead of
            // through Complete.
            if (content) content->Owner().SetActive(true);
            Call(onCompleted, true);
            Call(onAnimationCompleted, true);
            return;
    }
    FadeBackground(true);
}

void PopupAnimation::OnHide() {
    // Ignores a hide while a content tween is running, so a second tap during the exit does not
    // start it again.
    if (!isAnimationCompleted) return;
    Call(onAnimationStart, false);
    // Also drops a timed OnHide and the delayed completion callback of the show, so neither fires
    // during the exit.
    CancelInvoke();
    switch (animationType) {
        case PopupAnimationType::scale:
            ScaleTween(false);
            break;
        case PopupAnimationType::moveDown:
            VerticalTween(false);
            break;
        case PopupAnimationType::moveLeft:
        case PopupAnimationType::moveRight:
            HorizontalTween(false);
            break;
        case PopupAnimationType::none:
            Complete(false);
            return;
    }
    FadeBackground(false);
}

void PopupAnimation::CallCallbackAnimationComplete() {
    Call(onAnimationCompleted, true);
}

// Sets the side by sign alone: a magnitude of 2160 gives -2160 for moveLeft and 2160 for
// moveRight, and repeated calls give the same result.
void PopupAnimation::SideHidePosition() {
    hidePositionX =
        animationType == PopupAnimationType::moveLeft ? -std::abs(hidePositionX) : std::abs(hidePositionX);
}

void PopupAnimation::ScaleTween(bool isShow) {
    isAnimationCompleted = false;
    // With no content there is nothing to animate, so completion runs at once and the callbacks
    // still arrive.
    if (!content) return Complete(isShow);
    content->SetLocalScale(glm::vec3(isShow ? 0.0f : 1.0f));
    engine::Ref<PopupAnimation> self(this);
    GetWorld()
        .Tweens()
        .Scale(*content, glm::vec3(isShow ? 1.0f : 0.0f), ANIMATION_DURATION)
        .SetEase(isShow ? Ease::OutBack : Ease::InBack)
        .SetUnscaled(true)
        .OnComplete([self, isShow] {
            // The popup may be destroyed before the tween ends, hence the test of the Ref.
            if (self) self->Complete(isShow);
        });
}

void PopupAnimation::VerticalTween(bool isShow) {
    isAnimationCompleted = false;
    if (!content) return Complete(isShow);
    float start = isShow ? hidePositionY : initialPositionY;
    float end = isShow ? initialPositionY : hidePositionY;
    engine::RectTransform& rect = *content;
    SetUiLocalPosition(rect, {UiLocalPosition(rect).x, start});
    engine::Ref<PopupAnimation> self(this);
    // The setter runs only while the content lives.
    GetWorld()
        .Tweens()
        .Float(
            rect, [start] { return start; },
            [&rect](float y) {
                // Takes x afresh on each step, so the tween drives only y.
                rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
            },
            end, ANIMATION_DURATION)
        .SetEase(Ease::Linear)
        .SetUnscaled(true)
        .OnComplete([self, isShow] {
            if (self) self->Complete(isShow);
        });
}

void PopupAnimation::HorizontalTween(bool isShow) {
    isAnimationCompleted = false;
    SideHidePosition();
    if (!content) return Complete(isShow);
    float start = isShow ? hidePositionX : initialPositionX;
    float end = isShow ? initialPositionX : hidePositionX;
    SetUiLocalPosition(*content, {start, UiLocalPosition(*content).y});
    engine::Ref<PopupAnimation> self(this);
    engine::AnchorPosX(GetWorld().Tweens(), *content, end, ANIMATION_DURATION)
        .SetEase(Ease::Linear)
        .SetUnscaled(true)
        .OnComplete([self, isShow] {
            if (self) self->Complete(isShow);
        });
}

// Runs beside the content tween for the same duration and reports no end of its own. Red, green
// and blue are kept; only alpha moves between 0 and backgroundEndAlpha.
void PopupAnimation::FadeBackground(bool isShow) {
    if (!background) return;
    glm::vec4 color = background->Color();
    background->SetColor({color.r, color.g, color.b, isShow ? 0.0f : backgroundEndAlpha});
    engine::Fade(GetWorld().Tweens(), *background, isShow ? backgroundEndAlpha : 0.0f, ANIMATION_DURATION)
        .SetEase(Ease::Linear)
        .SetUnscaled(true);
}

void PopupAnimation::Complete(bool isShow) {
    // A popup that is to be destroyed reports onCompleted and stops here, without the deactivation
    // or onAnimationCompleted.
    if (!isShow && destroyOnHide) {
        Call(onCompleted, false);
        GetWorld().Destroy(Owner());
        return;
    }
    // Deactivation comes before the callbacks, so listeners find the popup already inactive.
    if (!isShow) Owner().SetActive(false);
    isAnimationCompleted = true;
    Call(onCompleted, isShow);
    // After a show the second callback follows half a second later; after a hide it comes at once.
    if (isShow)
        Invoke("CallCallbackAnimationComplete", 0.5f, [this] { CallCallbackAnimationComplete(); });
    else
        Call(onAnimationCompleted, false);
}

void PopupAnimation::Reflect(engine::TypeBuilder<PopupAnimation>& type) {
    type.Enum<PopupAnimationType>({{"scale", PopupAnimationType::scale},
                                   {"moveLeft", PopupAnimationType::moveLeft},
                                   {"moveRight", PopupAnimationType::moveRight},
                                   {"moveDown", PopupAnimationType::moveDown},
                                   {"none", PopupAnimationType::none}});
    type.Field("background", &PopupAnimation::background)
        .Field("content", &PopupAnimation::content)
        .Field("animationType", &PopupAnimation::animationType)
        .Field("backgroundEndAlpha", &PopupAnimation::backgroundEndAlpha)
        .Field("showDuration", &PopupAnimation::showDuration)
        .Field("showDelay", &PopupAnimation::showDelay)
        .Field("delayInitOnly", &PopupAnimation::delayInitOnly)
        .Field("destroyOnHide", &PopupAnimation::destroyOnHide)
        .Handler("OnShow", &PopupAnimation::OnShow)
        .Handler("OnHide", &PopupAnimation::OnHide);
}

}  // namespace game
