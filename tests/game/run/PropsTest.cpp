/*
 * Checks the moving props, the runner's corner turns and the level colours, each in a world
 * stepped at 60 frames a second. The props are timed by the scaled clock and read at the ends of
 * their sweeps. The corner tests call OnTriggerEnter themselves and then run frames until the turn
 * is over. The colour tests fill the lists, then Load builds a level manager and a colour
 * controller and runs the frame in which the materials change, so the lists must be changed before
 * Load.
 */
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/LevelManager.h"
#include "game/run/MapColorController.h"
#include "game/run/MoveHorizontal.h"
#include "game/run/RadiusMoving.h"
#include "game/run/RotateCube.h"
#include "game/run/RotateMovement.h"
#include "game/run/UpDownCube.h"

namespace {

using run_test::RunScene;

TEST(MovingProps, SweepsGoOutAndBackWithoutEnd) {
    RunScene scene;
    engine::Object& slider = scene.World().CreateObject("Slider");
    slider.GetTransform().SetLocalPosition({2, 1, 0});
    slider.AddComponent<game::MoveHorizontal>();
    engine::Object& bobber = scene.World().CreateObject("Bobber");
    bobber.GetTransform().SetLocalPosition({0, 1, 0});
    // With these values the bobber takes 2 s from y 1 up to 4 and 2 s back.
    bobber.AddComponent<game::UpDownCube>([](game::UpDownCube& bob) {
        bob.timeMoving = 2;
        bob.moveSpaceY = 3;
    });

    scene.Step();
    scene.RunFor(2.0);
    EXPECT_NEAR(bobber.GetTransform().LocalPosition().y, 4, 1e-4);
    scene.RunFor(1.0);
    // The slider keeps its default values, 5 units in 3 s: it is at 7 after 3 s, back at 2 after 6
    // s and at 7 again after 9 s.
    EXPECT_NEAR(slider.GetTransform().LocalPosition().x, 7, 1e-4);
    EXPECT_FLOAT_EQ(slider.GetTransform().LocalPosition().y, 1);
    scene.RunFor(1.0);
    EXPECT_NEAR(bobber.GetTransform().LocalPosition().y, 1, 1e-4);
    scene.RunFor(2.0);
    EXPECT_NEAR(slider.GetTransform().LocalPosition().x, 2, 1e-4);
    scene.RunFor(3.0);
    EXPECT_NEAR(slider.GetTransform().LocalPosition().x, 7, 1e-4);
}

TEST(MovingProps, ACircleDriverMovesForwardWhileTurningAndASpinnerTurnsInPlace) {
    RunScene scene;
    engine::Object& car = scene.World().CreateObject("Car");
    car.AddComponent<game::RadiusMoving>([](game::RadiusMoving& drive) {
        drive.rotateSpeed = 90;
        drive.movingSpeed = 10;
    });
    engine::Object& cube = scene.World().CreateObject("Cube");
    cube.AddComponent<game::RotateCube>();

    scene.RunFor(1.0);
    // A quarter circle of radius 10 / (pi / 2): from the origin to about (6.4, 0, 6.4).
    glm::vec3 at = car.GetTransform().Position();
    EXPECT_NEAR(at.x, 6.37, 0.1);
    EXPECT_NEAR(at.z, 6.37, 0.1);
    EXPECT_NEAR(car.GetTransform().EulerAngles().y, 90, 0.01);
    EXPECT_NEAR(cube.GetTransform().EulerAngles().y, 10, 0.01);
    EXPECT_EQ(cube.GetTransform().Position(), glm::vec3(0));
}

class RotateMovementTest : public testing::Test {
protected:
    RotateMovementTest() : runner(scene.World().CreateObject("Runner")) {
        // Inactive until playerRigibody is set, so the component is not active without its body.
        // The runner gets no collider, so corner boxes created at the same place raise no trigger
        // events of their own.
        runner.SetActive(false);
        body = &runner.AddComponent<engine::Rigidbody>();
        body->constraints = static_cast<int>(engine::RigidbodyConstraints::FreezeAll);
        turner = &runner.AddComponent<game::RotateMovement>();
        turner->playerRigibody = *body;
        runner.SetActive(true);
    }
    // Each call makes a new object, even for a tag used before. The turner tells corners apart by
    // object, so a second corner with the same tag counts as new.
    engine::Collider& Corner(const char* tag) {
        engine::Object& o = scene.World().CreateObject(tag);
        o.SetTag(tag);
        return o.AddComponent<engine::BoxCollider>();
    }

    RunScene scene;
    engine::Object& runner;
    engine::Rigidbody* body = nullptr;
    game::RotateMovement* turner = nullptr;
};

TEST_F(RotateMovementTest, EachCornerTurnsTheRunnerOnceByAQuarterTurn) {
    engine::Collider& left = Corner("rotateLeft");
    turner->OnTriggerEnter(left);
    // The turn lifts the freeze on the Y rotation at once, before any frame, and puts it back when
    // it is done.
    EXPECT_FALSE(body->IsFrozen(engine::RigidbodyConstraints::FreezeRotationY));
    scene.RunFor(0.72);
    EXPECT_NEAR(runner.GetTransform().EulerAngles().y, 270, 1e-3);
    EXPECT_TRUE(body->IsFrozen(engine::RigidbodyConstraints::FreezeRotationY));

    // The same corner again is ignored: the angle stays at 270, which is 0 less 90.
    turner->OnTriggerEnter(left);
    scene.RunFor(0.72);
    EXPECT_NEAR(runner.GetTransform().EulerAngles().y, 270, 1e-3);

    turner->OnTriggerEnter(Corner("rotateLeft"));
    scene.RunFor(0.72);
    EXPECT_NEAR(runner.GetTransform().EulerAngles().y, 180, 1e-3);

    turner->OnTriggerEnter(Corner("rotateRight"));
    scene.RunFor(0.36);
    // Half the time gives about half the turn, 180 + 45, so the runner turns gradually.
    EXPECT_NEAR(runner.GetTransform().EulerAngles().y, 225, 3);
    scene.RunFor(0.36);
    EXPECT_NEAR(runner.GetTransform().EulerAngles().y, 270, 1e-3);
}

TEST_F(RotateMovementTest, OtherVolumesAreIgnoredAndDoNotCountAsTheLastCorner) {
    engine::Collider& left = Corner("rotateLeft");
    turner->OnTriggerEnter(left);
    scene.RunFor(0.72);
    turner->OnTriggerEnter(Corner("coin"));
    // Had the coin become the last target, the same corner could turn the runner a second time.
    EXPECT_EQ(turner->lastTarget.Get(), &left.Owner());
    EXPECT_TRUE(body->IsFrozen(engine::RigidbodyConstraints::FreezeRotationY));
}

class MapColorTest : public testing::Test {
protected:
    MapColorTest() {
        wall->SetColor("_Color", {1, 1, 1, 1});
        land->SetColor("_Color", {1, 1, 1, 1});
        // Set k holds one value in all four lists, each in its own channels: for k = 2 the wall is
        // 0.3 red, the land 0.3 green, the highlight 0.3 blue. The wall's red then tells which set
        // was picked.
        for (int k = 0; k < 4; ++k) {
            float v = 0.1f * float(k + 1);
            sets.listWallColors.push_back({v, 0, 0, 1});
            sets.listLandMainColor.push_back({0, v, 0, 1});
            sets.listLandHighlightColor.push_back({0, 0, v, 1});
            sets.listLandRimColor.push_back({v, v, 0, 1});
        }
    }
    void Load(const std::string& shownLevel) {
        engine::Object& m = scene.World().CreateObject("LevelManager");
        m.SetActive(false);
        auto& manager = m.AddComponent<game::LevelManager>();
        manager.isMapGenerating = true;
        m.SetActive(true);
        manager.currentLevelName = shownLevel;
        engine::Object& o = scene.World().CreateObject("MapColor");
        auto& controller = o.AddComponent<game::MapColorController>();
        controller.mapColorConfig = sets;
        controller.wallMaterial = wall;
        controller.landMaterial = land;
        scene.Step();
    }

    RunScene scene;
    game::MapColorScriptable sets;
    std::shared_ptr<engine::Material> wall = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> land = std::make_shared<engine::Material>();
};

TEST_F(MapColorTest, TheFirstLevelKeepsTheMaterialsOwnColours) {
    Load("1");
    EXPECT_EQ(wall->GetColor("_Color"), glm::vec4(1));
    EXPECT_FALSE(land->HasProperty("_RimColor"));
}

TEST_F(MapColorTest, OtherLevelsTakeOneSetForAllFourPropertiesAndTheSeedRepeatsIt) {
    engine::Random::Seed(5);
    Load("2");
    float k = wall->GetColor("_Color").r;
    EXPECT_EQ(land->GetColor("_Color"), glm::vec4(0, k, 0, 1));
    EXPECT_EQ(land->GetColor("_HighlightColor"), glm::vec4(0, 0, k, 1));
    EXPECT_EQ(land->GetColor("_RimColor"), glm::vec4(k, k, 0, 1));

    engine::Random::Seed(5);
    // White again, so the value read below must come from the second Load. The level name differs,
    // but the same seed picks the same set.
    wall->SetColor("_Color", {1, 1, 1, 1});
    Load("7");
    EXPECT_FLOAT_EQ(wall->GetColor("_Color").r, k);
}

TEST_F(MapColorTest, ShortGroundListsAreReportedAndChangeNothing) {
    // Three rim colours against four in the other lists. The wall list is whole, yet the wall must
    // stay white too.
    sets.listLandRimColor.pop_back();
    Load("5");
    EXPECT_EQ(wall->GetColor("_Color"), glm::vec4(1));
    EXPECT_TRUE(scene.Logged("ground colour lists are shorter"));
}

}  // namespace
