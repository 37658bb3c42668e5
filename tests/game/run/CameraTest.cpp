/*
 * Checks the two camera components: CameraAnimation, which moves the camera between fixed local
 * poses, and CameraFollow, which keeps the rig at an offset from a target. CameraRig builds a
 * parent object with the animation and a tagged child camera that it moves. The view tests first
 * step past the opening move, then switch views and count frames until the new pose is reached.
 */
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/render/Camera.h"
#include "game/run/CameraAnimation.h"
#include "game/run/CameraFollow.h"

namespace {

using run_test::RunScene;

struct CameraRig {
    explicit CameraRig(RunScene& scene) {
        engine::Object& rig = scene.World().CreateObject("Rig");
        engine::Object& camera = scene.World().CreateObject("Main Camera", &rig.GetTransform());
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        cameraTransform = &camera.GetTransform();
        animation = &rig.AddComponent<game::CameraAnimation>([](game::CameraAnimation& a) {
            // The list is indexed by the numeric value of the view: play is entry 0, character 1
            // and background 2.
            a.cameraConfigs = {
                {{0, 3, -6}, {20, 0, 0}}, {{0, 1, -2}, {5, 180, 0}}, {{0, 0, -1}, {-60, 0, 0}}};
            a.currentState = game::CameraState::play;
        });
    }
    engine::Transform* cameraTransform;
    game::CameraAnimation* animation;
};

void ExpectPose(const engine::Transform& t, const game::CameraConfig& pose) {
    EXPECT_EQ(t.LocalPosition(), pose.position);
    glm::quat expected = engine::EulerToQuat(pose.rotation);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), expected)), 1, 1e-6);
}

TEST(CameraAnimation, AViewChangeRestsExactlyOnItsPoseAfterPointThreeSeconds) {
    RunScene scene;
    CameraRig rig(scene);
    // Nineteen frames outlast the opening move to the play pose, so the switch that follows starts
    // from rest.
    scene.Step(19);
    ExpectPose(*rig.cameraTransform, rig.animation->cameraConfigs[0]);

    rig.animation->SwitchCameraState(game::CameraState::character);
    EXPECT_EQ(rig.animation->currentState, game::CameraState::character);
    // A move lasts 18 frames of 1/60 s, or 0.3 s. After 17 it must still be short of the pose and
    // one more frame must land on it exactly.
    scene.Step(17);
    EXPECT_NE(rig.cameraTransform->LocalPosition(), rig.animation->cameraConfigs[1].position);
    scene.Step(1);
    ExpectPose(*rig.cameraTransform, rig.animation->cameraConfigs[1]);
}

TEST(CameraAnimation, AViewChangeTakesRealTimeWhateverTheTimeScale) {
    RunScene scene;
    CameraRig rig(scene);
    scene.Step(19);
    // If the move ran on scaled time, a factor of 2 would finish it in 9 frames, and the zero
    // scale used further down would leave it stuck at its start.
    scene.World().SetTimeScale(2);
    rig.animation->SwitchCameraState(game::CameraState::background);
    scene.Step(17);
    EXPECT_NE(rig.cameraTransform->LocalPosition(), rig.animation->cameraConfigs[2].position);
    scene.Step(1);
    ExpectPose(*rig.cameraTransform, rig.animation->cameraConfigs[2]);
    scene.World().SetTimeScale(0);
    rig.animation->SwitchCameraState(game::CameraState::play);
    scene.Step(18);
    ExpectPose(*rig.cameraTransform, rig.animation->cameraConfigs[0]);
}

TEST(CameraAnimation, AViewWithoutAPoseIsReportedAndChangesNothing) {
    RunScene scene;
    CameraRig rig(scene);
    scene.Step(19);
    // Only the play pose is left, so view 2 has no entry. The camera must stay where it is, even
    // after more frames than a move takes.
    rig.animation->cameraConfigs.resize(1);
    rig.animation->SwitchCameraState(game::CameraState::background);
    scene.Step(20);
    EXPECT_TRUE(scene.Logged("no camera pose for view 2"));
    ExpectPose(*rig.cameraTransform, rig.animation->cameraConfigs[0]);
}

TEST(CameraFollow, TheOffsetIsMeasuredOnceAndTheRigTrailsTheTargetToIt) {
    RunScene scene;
    auto& world = scene.World();
    engine::Object& target = world.CreateObject("Runner");
    engine::Object& rig = world.CreateObject("Rig");
    rig.GetTransform().SetPosition({0, 5, -10});
    auto& follow = rig.AddComponent<game::CameraFollow>([&](game::CameraFollow& f) {
        f.Target = target.GetTransform();
        f.camTransform = rig.GetTransform();
    });
    scene.Step();
    EXPECT_EQ(follow.Offset, glm::vec3(0, 5, -10));

    // The rig should settle at 20 - 10 = 10 on z. After one frame it must lie strictly between -10
    // and 10, which shows that it eases and does not jump.
    target.GetTransform().SetPosition({0, 0, 20});
    scene.Step();
    float firstFrame = rig.GetTransform().Position().z;
    EXPECT_GT(firstFrame, -10);
    EXPECT_LT(firstFrame, 10);
    scene.RunFor(3);
    EXPECT_NEAR(glm::distance(rig.GetTransform().Position(), glm::vec3(0, 5, 10)), 0, 0.01);
    // Measuring again after the target's jump would have given a z of -30, so the unchanged offset
    // shows it was taken once.
    EXPECT_EQ(follow.Offset, glm::vec3(0, 5, -10));
}

}  // namespace
