/*
 * Each setter looks the tween up again through Live and forwards only while it can still run, then
 * returns a copy of the handle, so a chain begun on an ended tween simply runs through.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

Tween* TweenHandle::Live() const {
    Tween* t = tween.Get();
    return t && !t->Finished() && t->Target() ? t : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = Live()) t->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (Tween* t = Live()) t->SetLoops(count, type);
    return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    if (Tween* t = Live()) t->SetUnscaled(unscaled);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    if (Tween* t = Live()) t->SetOnComplete(std::move(fn));
    return *this;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

}  // namespace engine
