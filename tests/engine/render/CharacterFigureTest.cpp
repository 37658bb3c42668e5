/*
 * Checks a jointed figure from its single meshes up to its animated pose. Pose samples a clip for
 * the joints, chains each joint's turn and offset onto its parent's, and returns one transform per
 * part; Sample is the curve beneath it and is tested alone with clips small enough to work out by
 * hand. Check looks over the joints, parts and clips and returns the problem as text, or an empty
 * string when the figure can be drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/CharacterFigure.h"
#include "engine/render/CharacterMotions.h"

using engine::CharacterFigure;
using engine::CharacterMotions;
using Shape = CharacterFigure::Shape;

namespace {

// glm stores matrices by column, so the fourth column is the translation: the place where the
// part's centre lands, since the meshes are centred on the origin.
glm::vec3 Where(const glm::mat4& m) {
    return glm::vec3(m[3]);
}

TEST(CharacterFigure, EachPartsMeshFillsItsSize) {
    struct Case {
        Shape shape;
        glm::vec3 size;
        float roundness;
    };
    const Case cases[] = {{Shape::Box, {0.3f, 0.2f, 0.1f}, 0},
                          {Shape::Sphere, {0.3f, 0.4f, 0.2f}, 0},
                          {Shape::Cylinder, {0.2f, 0.05f, 0.2f}, 0},
                          {Shape::Capsule, {0.13f, 0.38f, 0.13f}, 0},
                          {Shape::Capsule, {0.3f, 0.46f, 0.19f}, 0},
                          {Shape::Capsule, {0.2f, 0.1f, 0.2f}, 0},
                          {Shape::RoundedBox, {0.56f, 0.44f, 0.36f}, 0.15f},
                          {Shape::RoundedBox, {0.2f, 0.1f, 0.3f}, 0.5f},
                          {Shape::RoundedBox, {0.2f, 0.1f, 0.3f}, 0}};
    for (const Case& c : cases) {
        CharacterFigure::Part part;
        part.shape = c.shape;
        part.size = c.size;
        part.roundness = c.roundness;
        engine::MeshData mesh = part.Mesh();
        // The bounds start inside out so that the first vertex replaces both. A mesh without
        // vertices would leave a huge negative extent and fail below.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const auto& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
        }
        // A capsule is at least as tall as it is wide.
        glm::vec3 expected = c.size;
        // Example: the capsule sized 0.2 x 0.1 x 0.2 comes out max(0.1, min(0.2, 0.2)) = 0.2 high,
        // while the one sized 0.3 x 0.46 x 0.19 keeps its 0.46.
        if (c.shape == Shape::Capsule) expected.y = std::max(c.size.y, std::min(c.size.x, c.size.z));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], expected[axis], 1e-4f) << int(c.shape) << " axis " << axis;
            EXPECT_NEAR(high[axis] + low[axis], 0, 1e-4f) << "centred";
        }
    }
}

// A leg: the hip one unit up, the knee half a unit below it, the shin hanging from the knee.
std::unique_ptr<CharacterFigure> Leg(std::shared_ptr<const CharacterMotions> motions = nullptr) {
    auto figure = std::make_unique<CharacterFigure>();
    // Positions are relative to the parent joint, and a part's to its own joint. At rest the knee
    // is at height 1 - 0.5 = 0.5, the thigh's centre at 1 - 0.25 = 0.75 and the shin's at 0.5 -
    // 0.25 = 0.25. The parent has to be listed before its child, or Check refuses the figure.
    figure->joints = {{"hip", "", {0, 1, 0}}, {"knee", "hip", {0, -0.5f, 0}}};
    figure->parts = {{"thigh", "hip", Shape::Capsule, {0, -0.25f, 0}},
                     {"shin", "knee", Shape::Capsule, {0, -0.25f, 0}}};
    figure->motions = std::move(motions);
    return figure;
}

TEST(CharacterFigure, AJointTurnsItsPartsAndTheJointsBelowIt) {
    auto motions = std::make_shared<CharacterMotions>();
    // Lifting the thigh: a negative angle about x swings a hanging limb forward (+z).
    motions->clips = {{"lift", 1, {{0, {{"hip", {-90, 0, 0}}, {"knee", {90, 0, 0}}}}}}};
    std::unique_ptr<CharacterFigure> leg = Leg(motions);
    struct Case {
        const char* clip;
        glm::vec3 thigh, shin;
    };
    // With "lift" the hip's -90 degrees carry the thigh's offset (0, -0.25, 0) to (0, 0, 0.25) and
    // the knee to (0, 1, 0.5). The knee's +90 cancels the hip's turn, so the shin hangs straight
    // down from there, with its centre at y = 1 - 0.25. An unknown clip leaves the rest pose.
    const Case cases[] = {{"lift", {0, 1, 0.25f}, {0, 0.75f, 0.5f}},
                          {"no such clip", {0, 0.75f, 0}, {0, 0.25f, 0}}};
    for (const Case& c : cases) {
        auto placed = leg->Pose(c.clip, 0.3);
        ASSERT_EQ(placed.size(), 2u);
        // The placed parts come in the order of the figure's own list and point into it, so the
        // figure must outlive them.
        EXPECT_EQ(placed[0].part, &leg->parts[0]);
        EXPECT_LT(glm::length(Where(placed[0].transform) - c.thigh), 1e-5f) << c.clip;
        EXPECT_LT(glm::length(Where(placed[1].transform) - c.shin), 1e-5f)
            << c.clip << ": the knee bends back";
    }
}

TEST(CharacterMotions, TheCurvePassesThroughEveryKeyAndGoesRoundTheLoop) {
    CharacterMotions::Clip swing{
        "swing", 1, {{0, {{"arm", {0, 0, 0}}}}, {0.5f, {{"arm", {40, 0, 0}, {0, 0.2f, 0}}}}}};
    struct Case {
        double seconds;
        float angle, shift;
    };
    // Times wrap into the one-second loop: 1 reads as 0, while 1.5 and -0.5 read as 0.5. At 0.25
    // the curve is halfway up, at 20 degrees and 0.1; 0.75 is halfway along the stretch from the
    // last key back to the first.
    const Case cases[] = {{0, 0, 0},        {0.5, 40, 0.2f},  {1, 0, 0},       {1.5, 40, 0.2f},
                          {0.25, 20, 0.1f}, {0.75, 20, 0.1f}, {-0.5, 40, 0.2f}};
    for (const Case& c : cases) {
        CharacterMotions::JointPose pose = CharacterMotions::Sample(swing, "arm", c.seconds);
        EXPECT_NEAR(pose.rotation.x, c.angle, 1e-4f) << c.seconds;
        EXPECT_NEAR(pose.position.y, c.shift, 1e-5f) << c.seconds;
    }
    EXPECT_EQ(CharacterMotions::Sample(swing, "leg", 0.5).rotation, glm::vec3(0))
        << "a joint no key names rests";

    // Keys that start late: the stretch before the first key comes from the last one round the loop.
    CharacterMotions::Clip late{"late", 1, {{0.2f, {{"arm", {10, 0, 0}}}}, {0.6f, {{"arm", {30, 0, 0}}}}}};
    EXPECT_NEAR(CharacterMotions::Sample(late, "arm", 0.2).rotation.x, 10, 1e-4f);
    // The stretch runs from the key at 0.6 (30 degrees) to the one at 0.2 in the next round (10
    // degrees), 0.6 s long. The time 0.1 is 0.5 s into it, so the angle lies between the two; the
    // exact value is left open.
    float before = CharacterMotions::Sample(late, "arm", 0.1).rotation.x;
    EXPECT_GT(before, 10);
    EXPECT_LT(before, 30);
    CharacterMotions::Clip still{"still", 1, {{0.3f, {{"arm", {5, 0, 0}}}}}};
    EXPECT_NEAR(CharacterMotions::Sample(still, "arm", 0.9).rotation.x, 5, 1e-5f) << "one key holds";
    // A clip with no keys has nothing to blend and must still give the rest pose.
    EXPECT_EQ(CharacterMotions::Sample({"empty", 1, {}}, "arm", 0.4).rotation, glm::vec3(0));
}

TEST(CharacterFigure, WhatKeepsAFigureFromBeingDrawnIsNamed) {
    // Gives the figure a set of motions holding this single clip. The cases below capture the
    // helper by reference, so it has to be declared before them and outlive them.
    auto motions = [](CharacterFigure& f, CharacterMotions::Clip clip) {
        auto m = std::make_shared<CharacterMotions>();
        m->clips = {std::move(clip)};
        f.motions = m;
    };
    struct Case {
        const char* what;
        std::function<void(CharacterFigure&)> spoil;
        const char* named;  // empty: nothing wrong
    };
    // Each entry but the first breaks one rule and names a piece of the message it must cause.
    // Joints are counted from 0, so the nameless one added to the leg's two is joint 2. The joint
    // "foot" does exist, but after its child, which is just as wrong as a missing one. A key at 1
    // s in a clip of length 1 is refused too: that moment is already 0 of the next round.
    const Case cases[] = {
        {"fine", [](CharacterFigure&) {}, ""},
        {"a joint named twice",
         [](CharacterFigure& f) {
             f.joints.push_back({"hip", "", {}});
         },
         "joint 'hip' is named twice"},
        {"a joint without a name",
         [](CharacterFigure& f) {
             f.joints.push_back({"", "hip", {}});
         },
         "joint 2 has no name"},
        {"a child before its parent",
         [](CharacterFigure& f) {
             f.joints[1].parent = "foot";
             f.joints.push_back({"foot", "", {}});
         },
         "joint 'knee' hangs on 'foot', which is no joint listed before it"},
        {"a part on no joint", [](CharacterFigure& f) { f.parts[1].joint = "ankle"; },
         "part 'shin' hangs on 'ankle'"},
        {"a flat part", [](CharacterFigure& f) { f.parts[0].size.y = 0; }, "part 'thigh' has a size"},
        {"a clip without length",
         [&](CharacterFigure& f) {
             motions(f, {"run", 0, {}});
         },
         "clip 'run' has the length 0"},
        {"keys out of order",
         [&](CharacterFigure& f) {
             motions(f, {"run", 1, {{0.5f, {}}, {0.2f, {}}}});
         },
         "clip 'run' has a key at 0.2 s"},
        {"a key past the end",
         [&](CharacterFigure& f) {
             motions(f, {"run", 1, {{1, {}}}});
         },
         "clip 'run' has a key at 1 s"},
    };
    for (const Case& c : cases) {
        // A fresh leg for each case keeps one damage from showing up in the next.
        std::unique_ptr<CharacterFigure> figure = Leg();
        c.spoil(*figure);
        std::string problem = figure->Check();
        // The empty text needs its own branch, because find("") succeeds in any string and would
        // accept a false complaint.
        if (*c.named == 0)
            EXPECT_EQ(problem, "") << c.what;
        else
            EXPECT_NE(problem.find(c.named), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(CharacterFigure, ThePlainFigureCanBeDrawn) {
    auto plain = CharacterFigure::Plain();
    EXPECT_EQ(plain->Check(), "");
    EXPECT_EQ(plain->name, CharacterFigure::plainName);
    float top = 0;
    // Compares the centres of the parts, so the figure itself reaches higher than the value found.
    for (const auto& placed : plain->Pose("run", 0)) top = std::max(top, Where(placed.transform).y);
    EXPECT_GT(top, 1) << "a figure as tall as a runner";
}

}  // namespace
