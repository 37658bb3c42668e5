#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

namespace tween_test {

/// A component that runs test code in its moments and owns a float to tween.
struct Probe : engine::Component {
    float value = 0;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

/// Tweens `probe.value`, keyed by the probe.
inline engine::TweenHandle TweenValue(engine::TweenManager& tweens, Probe& probe, float to, float duration) {
    return tweens.Float(
        probe, [&probe] { return probe.value; }, [&probe](float v) { probe.value = v; }, to, duration);
}

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_test
