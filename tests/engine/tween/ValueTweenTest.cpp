/*
 * Runs tweens for a counted number of frames and compares the tweened value with one worked out by
 * hand, part-way and at the end. The frame counts rest on 60 frames to the second, so 30 steps are
 * half of a one-second tween. The first two tests let a second writer change the rest of the same
 * colour or position mid-way, which the tween must leave alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneTestContext.h"
#include "TweenTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::Graphic;
using engine::RectTransform;
using engine::World;
using testing_support::SceneTestContext;
using tween_test::Probe;

namespace {

TEST(ValueTweens, FadeChangesOnlyTheAlphaOfTheColour) {
    SceneTestContext ctx;
    World& w = ctx.World();
    Graphic& g = w.CreateObject("image").AddComponent<Graphic>();
    g.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    // Alpha runs from 0.8 to 0 in 60 frames, so after the 30 frames below it is 0.4.
    engine::Fade(w.Tweens(), g, 0, 1).SetEase(Ease::Linear);
    ctx.Step(15);
    g.SetColor({1, 0, 0.5f, g.Color().a});  // another writer recolours it mid-way
    ctx.Step(15);
    EXPECT_EQ(g.Color().r, 1.0f);
    EXPECT_EQ(g.Color().g, 0.0f);
    EXPECT_EQ(g.Color().b, 0.5f);
    EXPECT_NEAR(g.Color().a, 0.4f, 1e-5f);
    ctx.Step(30);
    EXPECT_EQ(g.Color(), glm::vec4(1, 0, 0.5f, 0));
}

TEST(ValueTweens, AnchorPosXChangesOnlyTheAnchoredX) {
    SceneTestContext ctx;
    World& w = ctx.World();
    auto& rect = static_cast<RectTransform&>(
        w.CreateObject("panel", nullptr, std::make_unique<RectTransform>()).GetTransform());
    rect.SetAnchoredPosition({-300, 40});
    // After 15 of 30 frames InQuad has covered 0.5 * 0.5 = 0.25 of the way: -300 + 0.25 * 300 =
    // -225.
    engine::AnchorPosX(w.Tweens(), rect, 0, 0.5f).SetEase(Ease::InQuad);
    ctx.Step(15);
    EXPECT_NEAR(rect.AnchoredPosition().x, -225.0f, 1e-3f);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 90});
    ctx.Step(15);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 90));
}

TEST(ValueTweens, AFloatTweenGoesThroughItsSetterAndIsKeyedByItsOwner) {
    SceneTestContext ctx;
    World& w = ctx.World();
    Probe& owner = w.CreateObject("owner").AddComponent<Probe>();
    float field = 4;  // held elsewhere, reached through the getter and setter
    int writes = 0;
    w.Tweens()
        .Float(
            owner, [&] { return field; },
            [&](float v) {
                field = v;
                ++writes;
            },
            12, 1)
        .SetEase(Ease::Linear);
    // Half-way from 4 to 12 is 8; a getter read again now would start the tween from 100.
    field = 100;  // after the start value was read
    ctx.Step(30);
    EXPECT_NEAR(field, 8.0f, 1e-5f);
    EXPECT_EQ(writes, 30);
    EXPECT_TRUE(w.Tweens().IsTweening(owner));
    w.Tweens().Kill(owner);
    ctx.Step(30);
    EXPECT_EQ(writes, 30);
    EXPECT_NEAR(field, 8.0f, 1e-5f);
}

}  // namespace
