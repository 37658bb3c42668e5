/*
 * Builds tweens from the present state of their targets, keeps them in creation order beside an
 * index of raw pointers by target, and moves them on in one pass per call. Add enters a tween in
 * both containers; Advance runs the tweens and their completion callbacks, then Collect removes
 * finished ones from both. While a pass or callback is under way `busy` is above 0 and Collect
 * does nothing, so indices and pointers in use stay valid. Kill ends tweens and unlinks them, but
 * leaves their destruction to Collect.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

/// `to` moved by whole turns to within half a turn of `from`, angle by angle.
glm::vec3 NearestAngles(glm::vec3 from, glm::vec3 to) {
    for (int axis = 0; axis < 3; ++axis) {
        // fmod keeps the sign of its first argument, so delta lies between -360 and 360 and one
        // correction is enough. From 350 to 10: delta is -340, becomes 20, and the end angle is
        // 370. A delta of exactly 180 or -180 keeps its direction.
        float delta = std::fmod(to[axis] - from[axis], 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        if (delta < -180.0f) delta += 360.0f;
        to[axis] = from[axis] + delta;
    }
    return to;
}

/// Marks a pass or a callback as under way for its scope, also when a callback throws.
class BusyScope {
public:
    // A count rather than a flag, because scopes nest: a callback run by Advance may call Kill
    // with `complete`, which opens another.
    explicit BusyScope(int& count) : count(count) { ++count; }
    ~BusyScope() { --count; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& count;
};

}  // namespace

TweenManager::TweenManager(World& world) : world(world) {}

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    // Taken before the move below empties `tween`. The object itself stays put on the heap, so
    // this reference and the pointer in `byTarget` survive any growth of `tweens`.
    Tween& t = *tween;
    t.createdFrame = world.GetTime().frameCount;
    byTarget[t.Key()].push_back(&t);
    tweens.push_back(std::move(tween));
    return TweenHandle(t);
}

TweenHandle TweenManager::Move(Transform& target, glm::vec3 to, float duration) {
    return Add(MakeValueTween(target, duration, target.Position(), to,
                              [](Transform& t, glm::vec3 v) { t.SetPosition(v); }));
}

TweenHandle TweenManager::MoveLocal(Transform& target, glm::vec3 to, float duration) {
    return Add(MakeValueTween(target, duration, target.LocalPosition(), to,
                              [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }));
}

TweenHandle TweenManager::MoveLocalAxis(Transform& target, int axis, float to, float duration) {
    return Add(
        MakeValueTween(target, duration, target.LocalPosition()[axis], to, [axis](Transform& t, float v) {
            // Read again on each step, not captured, so that changes made to the other two axes
            // during the tween are written back unchanged.
            glm::vec3 p = t.LocalPosition();
            p[axis] = v;
            t.SetLocalPosition(p);
        }));
}

TweenHandle TweenManager::MoveLocalX(Transform& target, float to, float duration) {
    return MoveLocalAxis(target, 0, to, duration);
}

TweenHandle TweenManager::MoveLocalY(Transform& target, float to, float duration) {
    return MoveLocalAxis(target, 1, to, duration);
}

TweenHandle TweenManager::MoveLocalZ(Transform& target, float to, float duration) {
    return MoveLocalAxis(target, 2, to, duration);
}

TweenHandle TweenManager::Rotate(Transform& target, glm::vec3 eulerDegrees, float duration) {
    // One reading serves as both the start and the base for the nearest end angles; the linear
    // interpolation between them then goes the short way.
    glm::vec3 from = target.EulerAngles();
    return Add(MakeValueTween(target, duration, from, NearestAngles(from, eulerDegrees),
                              [](Transform& t, glm::vec3 v) { t.SetEulerAngles(v); }));
}

TweenHandle TweenManager::Rotate(Transform& target, glm::quat to, float duration) {
    // Slerp expects unit quaternions, and the end value is passed to the setter as given, so `to`
    // must be normalized here.
    return Add(MakeValueTween(target, duration, target.Rotation(), glm::normalize(to),
                              [](Transform& t, glm::quat v) { t.SetRotation(v); }));
}

TweenHandle TweenManager::LocalRotate(Transform& target, glm::vec3 eulerDegrees, float duration) {
    glm::vec3 from = target.LocalEulerAngles();
    return Add(MakeValueTween(target, duration, from, NearestAngles(from, eulerDegrees),
                              [](Transform& t, glm::vec3 v) { t.SetLocalEulerAngles(v); }));
}

TweenHandle TweenManager::LocalRotate(Transform& target, glm::quat to, float duration) {
    return Add(MakeValueTween(target, duration, target.LocalRotation(), glm::normalize(to),
                              [](Transform& t, glm::quat v) { t.SetLocalRotation(v); }));
}

TweenHandle TweenManager::LookAt(Transform& target, glm::vec3 point, float duration) {
    // The direction is worked out once, here: later movement of the target does not change the
    // rotation it turns to.
    return Rotate(target, LookRotation(point - target.Position(), glm::vec3(0, 1, 0)), duration);
}

TweenHandle TweenManager::Scale(Transform& target, glm::vec3 to, float duration) {
    return Add(MakeValueTween(target, duration, target.LocalScale(), to,
                              [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }));
}

TweenHandle TweenManager::Jump(Transform& target, glm::vec3 end, float height, int jumps, float duration) {
    return Add(std::make_unique<JumpTween>(target, end, height, jumps, duration));
}

TweenHandle TweenManager::Path(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                               const PathOptions& options) {
    return Add(std::make_unique<PathTween>(target, std::move(waypoints), duration, options));
}

TweenHandle TweenManager::Float(Tracked& owner, const std::function<float()>& getter,
                                std::function<void(float)> setter, float to, float duration) {
    // The getter is called once for the start value and not kept; the setter is moved into the
    // tween and lives as long as it does.
    return Add(MakeValueTween(owner, duration, getter(), to,
                              [setter = std::move(setter)](Tracked&, float v) { setter(v); }));
}

// Null means that no list exists for the target. The pointer leads into the map: adding other
// targets leaves it valid, erasing this target's entry does not.
const std::vector<Tween*>* TweenManager::Of(const Tracked& target) const {
    auto it = byTarget.find(target.LifeToken().get());
    return it == byTarget.end() ? nullptr : &it->second;
}

// Neither path destroys a tween, so one that is killed from its own callback or in the middle of a
// pass is still a valid object when control returns there.
void TweenManager::Kill(const Tracked& target, bool complete) {
    const std::vector<Tween*>* list = Of(target);
    if (!list) return;
    if (!complete) {
        for (Tween* t : *list) t->Kill();
        // Only the target's own list is dropped here; the tweens themselves go at the end of the
        // next pass, so that killing one target costs nothing in the number of other tweens.
        byTarget.erase(target.LifeToken().get());
        return;
    }
    // Callbacks may add tweens of this target (those stay) or kill some of the ones below (those are
    // not completed): walk a copy, skip what is already over.
    std::vector<Tween*> ending = *list;
    {
        // Keeps Collect from destroying tweens that `ending` still points to, should a callback
        // start a pass.
        BusyScope scope(busy);
        for (Tween* t : ending) {
            if (t->Finished() || !t->Complete()) continue;
            // The callback is held in a local while it runs, so it does not depend on what the
            // tween stores by then. If Complete returned false, this is not reached.
            if (auto fn = t->TakeOnComplete()) fn();
        }
    }
    // The callbacks may have changed the map: look the list up again.
    auto it = byTarget.find(target.LifeToken().get());
    if (it == byTarget.end()) return;
    // If A and B have finished and a callback added C, the list goes from A, B, C to C alone and
    // the entry stays.
    std::erase_if(it->second, [](const Tween* t) { return t->Finished(); });
    if (it->second.empty()) byTarget.erase(it);
}

void TweenManager::Pause(const Tracked& target) {
    if (const std::vector<Tween*>* list = Of(target))
        for (Tween* t : *list) t->Pause();
}

void TweenManager::Play(const Tracked& target) {
    if (const std::vector<Tween*>* list = Of(target))
        for (Tween* t : *list) t->Play();
}

int TweenManager::Count(const Tracked& target) const {
    const std::vector<Tween*>* list = Of(target);
    if (!list) return 0;
    // The list's size would be too high during a pass, since tweens that have completed stay
    // listed until Collect.
    return static_cast<int>(
        std::count_if(list->begin(), list->end(), [](const Tween* t) { return !t->Finished(); }));
}

int TweenManager::Count() const {
    // A tween whose target has been destroyed can still sit in `tweens`, hence the extra test of
    // the target.
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const std::unique_ptr<Tween>& t) {
        return !t->Finished() && t->Target();
    }));
}

void TweenManager::Advance(double scaled, double unscaled) {
    std::uint64_t frame = world.GetTime().frameCount;
    {
        // The inner block must close before Collect is called: with the count still raised,
        // Collect would return at once and finished tweens would pile up.
        BusyScope scope(busy);
        // Indices, not iterators: callbacks may add tweens (they wait for the next frame).
        for (std::size_t i = 0, n = tweens.size(); i < n; ++i) {
            // Refers to the tween, not to its slot in the vector, so it holds even when a
            // callback's Add reallocates `tweens`.
            Tween& t = *tweens[i];
            // The callback runs before the next tween advances, so it sees tweens made earlier at
            // this frame's values and later ones not yet moved.
            if (t.Advance(t.Unscaled() ? unscaled : scaled, frame))
                if (auto fn = t.TakeOnComplete()) fn();
        }
    }
    Collect();
}

void TweenManager::Collect() {
    // A nested pass leaves the cleanup to the outermost one.
    if (busy > 0) return;
    bool any = false;
    // Unlinks first and destroys afterwards: Key and the pointer comparison need the tween to
    // exist still. The final sweep keeps the creation order of the rest.
    for (auto& t : tweens) {
        if (!t->Finished()) continue;
        any = true;
        // A kill has dropped its target's list already (a newer list of the target lacks it).
        auto it = byTarget.find(t->Key());
        if (it == byTarget.end()) continue;
        std::erase(it->second, t.get());
        if (it->second.empty()) byTarget.erase(it);
    }
    if (any) std::erase_if(tweens, [](const std::unique_ptr<Tween>& t) { return t->Finished(); });
}

}  // namespace engine
