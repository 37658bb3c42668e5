#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/PathOptions.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tracked;
class Transform;
class Tween;
class World;

/// Every tween of one world, keyed by its target, so that kill, pause and play act on all tweens of a
/// target in one call. Main thread only.
///
/// Timing: a tween captures its start value when it is made. A tween made during frame N (in any
/// phase, also in a completion callback) first advances in the tween phase of frame N+1, by that
/// frame's whole time: a 0.3 s tween made in frame N at 1/60 s frames completes in frame N+18.
/// Tweens advance in the order they were made. A loop ends on the frame whose clock reaches it;
/// time beyond it carries into the next loop.
///
/// Completion sets the final value exactly, then calls the tween's callback, in the tween phase.
/// Callbacks may make, kill, pause and play tweens of any target, also their own: new tweens wait for
/// the next frame, and a tween killed or paused by a callback does not advance after it in the pass.
/// A tween whose target is destroyed ends without a callback.
class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// World position to `to`.
    TweenHandle Move(Transform& target, glm::vec3 to, float duration);
    /// Local position to `to`.
    TweenHandle MoveLocal(Transform& target, glm::vec3 to, float duration);
    /// One local position axis; the other two keep whatever else sets them meanwhile.
    TweenHandle MoveLocalX(Transform& target, float to, float duration);
    TweenHandle MoveLocalY(Transform& target, float to, float duration);
    TweenHandle MoveLocalZ(Transform& target, float to, float duration);
    /// World rotation to Euler angles (degrees), each angle the shortest way round (350 to 10 passes 0).
    TweenHandle Rotate(Transform& target, glm::vec3 eulerDegrees, float duration);
    /// World rotation to `to` by slerp, the shortest way.
    TweenHandle Rotate(Transform& target, glm::quat to, float duration);
    TweenHandle LocalRotate(Transform& target, glm::vec3 eulerDegrees, float duration);
    TweenHandle LocalRotate(Transform& target, glm::quat to, float duration);
    /// World rotation toward looking at `point` (from where the target is now), world up kept up.
    TweenHandle LookAt(Transform& target, glm::vec3 point, float duration);
    /// Local scale to `to`.
    TweenHandle Scale(Transform& target, glm::vec3 to, float duration);
    /// World position to `end` in `jumps` hops of `height` above the straight way.
    TweenHandle Jump(Transform& target, glm::vec3 end, float height, int jumps, float duration);
    /// World position along a Catmull-Rom curve through the current position and `waypoints`.
    TweenHandle Path(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                     const PathOptions& options = {});
    /// A float behind a getter and setter, keyed by `owner`: the setter runs only while `owner` lives.
    TweenHandle Float(Tracked& owner, const std::function<float()>& getter, std::function<void(float)> setter,
                      float to, float duration);
    /// A tween made by a layer above this one (the UI's fades and slides), keyed by its target.
    TweenHandle Add(std::unique_ptr<Tween> tween);

    /// Stops every tween of `target` where it is, without callbacks. With `complete`, each one instead
    /// jumps to its end (the end of its current loop when endless) and its callback runs at once.
    void Kill(const Tracked& target, bool complete = false);
    /// Holds every tween of `target` until Play.
    void Pause(const Tracked& target);
    /// Resumes every paused tween of `target` from where it was held, from this frame's tween phase.
    void Play(const Tracked& target);
    /// Tweens of `target` not yet completed or killed.
    int Count(const Tracked& target) const;
    /// Every tween not yet completed or killed whose target lives.
    int Count() const;
    bool IsTweening(const Tracked& target) const { return Count(target) > 0; }

    /// Phase 7 of the frame: advances scaled tweens by `scaled` seconds and unscaled ones by `unscaled`.
    void Advance(double scaled, double unscaled);

private:
    TweenHandle MoveLocalAxis(Transform& target, int axis, float to, float duration);
    const std::vector<Tween*>* Of(const Tracked& target) const;
    /// At the end of a pass: drops completed and killed tweens, unless a callback is under way.
    void Collect();

    World& world;
    /// In the order they were made.
    std::vector<std::unique_ptr<Tween>> tweens;
    /// The tweens of each target, by the target's life token.
    std::unordered_map<const void*, std::vector<Tween*>> byTarget;
    /// Passes and callbacks under way; tweens stay in place while it is above 0.
    int busy = 0;
};

}  // namespace engine
