/*
 * Builds a posed figure as a flat list of scaled unit shapes, computed afresh from motion, time
 * and variant with no stored state. JointsOf turns the motion and time into angles, and Pose
 * applies them down a chain of matrices: root, then hips, then legs, arms and head. Each part's
 * matrix already includes its parents', so a lean or hop at the hips carries the whole body along.
 * AddWear comes last and hangs its extras on the finished head or hips matrix.
 */
#include "engine/render/CharacterFigure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace engine {

namespace {

using Kind = MeshRenderer::MeshKind;

// Only `text` is lowered, so `word` must be given in lower case.
bool Contains(std::string_view text, std::string_view word) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

// Multiplies on the right, so the turn is about the local origin and axes of `m`: translate to a
// joint first, then rotate.
glm::mat4 Rotated(glm::mat4 m, float degrees, glm::vec3 axis) {
    return glm::rotate(m, glm::radians(degrees), axis);
}

// Joint angles of one pose, in degrees; positive swings a limb forward (+z) or outward.
struct Joints {
    float hipY = 0;  // the body's height above the feet's rest
    float lean = 0;  // forward lean of the body
    float spin = 0;  // turn of the whole figure about y
    float leftArm = 0, rightArm = 0, armsOut = 12;
    float leftLeg = 0, rightLeg = 0;
    float headTilt = 0;
};

Joints JointsOf(CharacterFigure::Motion motion, double seconds) {
    auto t = float(seconds);
    Joints j;
    switch (motion) {
        case CharacterFigure::Motion::Run: {
            // 1.8 full strides a second; each leg swings 42 degrees either way, and each arm goes
            // against the leg on its own side.
            float phase = t * glm::two_pi<float>() * 1.8f;
            float swing = std::sin(phase) * 42;
            j.leftLeg = swing;
            j.rightLeg = -swing;
            j.leftArm = -swing * 0.9f;
            j.rightArm = swing * 0.9f;
            j.lean = 10;
            // Peaks when the swing is zero and the legs pass each other, so the body rises twice
            // per stride, by up to 0.06.
            j.hipY = std::abs(std::cos(phase)) * 0.06f;
            break;
        }
        case CharacterFigure::Motion::Fall: {
            float wave = std::sin(t * 14) * 18;
            // Around -150 degrees the arms point up and somewhat back; the opposite signs of
            // `wave` make the two flail out of step.
            j.leftArm = -150 + wave;
            j.rightArm = -150 - wave;
            j.armsOut = 35;
            j.leftLeg = 25 + wave;
            j.rightLeg = -10 - wave;
            j.lean = -18;
            j.headTilt = -12;
            break;
        }
        case CharacterFigure::Motion::Win: {
            float beat = t * glm::two_pi<float>() * 1.4f;
            float wave = std::sin(beat * 2) * 20;
            j.leftArm = -165 + wave;
            j.rightArm = -165 - wave;
            j.armsOut = 25;
            // Clamping the sine keeps the figure on the ground for half of each beat and lifts it
            // up to 0.35 in the other half.
            j.hipY = std::max(0.0f, std::sin(beat)) * 0.35f;
            j.spin = std::sin(beat * 0.5f) * 20;
            // Tied to the height, so the legs part only in the air, by at most 0.35 * 30 = 10.5
            // degrees each.
            j.leftLeg = -j.hipY * 30;
            j.rightLeg = j.hipY * 30;
            break;
        }
        case CharacterFigure::Motion::Idle: {
            float breathe = std::sin(t * 2.2f);
            j.leftArm = breathe * 4;
            j.rightArm = -breathe * 4;
            j.hipY = breathe * 0.01f;
            j.headTilt = breathe * 3;
            break;
        }
    }
    return j;
}

using Part = CharacterFigure::Part;
using Paint = CharacterFigure::Paint;

// Scales last, so `offset` is in the units of `at` and `size` stretches only the shape. Sizes are
// full extents: the head's 0.46 gives its radius of 0.23.
Part Shape(Kind kind, const glm::mat4& at, glm::vec3 offset, glm::vec3 size, Paint paint) {
    return {kind, glm::scale(glm::translate(at, offset), size), paint};
}

// What the figure wears, on its head (radius 0.23 around `head`) or its back (`hips`).
void AddWear(std::vector<Part>& parts, int variant, const glm::mat4& head, const glm::mat4& hips) {
    switch (variant) {
        case 1:  // a cap with its brim forward
            // Slightly wider than the head and reaching y = 0.24, just above its top at 0.23, so
            // the skin does not show through.
            parts.push_back(Shape(Kind::Sphere, head, {0, 0.09f, 0}, {0.48f, 0.3f, 0.48f}, Paint::Accent));
            parts.push_back(
                Shape(Kind::Cylinder, head, {0, 0.1f, 0.2f}, {0.3f, 0.03f, 0.22f}, Paint::Accent));
            break;
        case 2:  // spiky hair
            for (float x : {-0.1f, 0.0f, 0.1f})
                parts.push_back(
                    Shape(Kind::Sphere, head, {x, 0.2f, -0.03f}, {0.14f, 0.2f, 0.14f}, Paint::Dark));
            break;
        case 3:  // a crown with three jewels
            parts.push_back(Shape(Kind::Cylinder, head, {0, 0.25f, 0}, {0.28f, 0.1f, 0.28f}, Paint::Gold));
            for (float x : {-0.09f, 0.0f, 0.09f})
                parts.push_back(Shape(Kind::Sphere, head, {x, 0.33f, 0.1f}, glm::vec3(0.06f), Paint::Gold));
            break;
        case 4:  // long ears
            for (float side : {-1.0f, 1.0f}) {
                // The pivot lies just inside the head's surface and the tilt follows `side`, so
                // the ears lean apart and their bases stay sunk in the head.
                glm::mat4 ear = Rotated(glm::translate(head, {side * 0.09f, 0.2f, 0}), side * -12, {0, 0, 1});
                parts.push_back(Shape(Kind::Sphere, ear, {0, 0.14f, 0}, {0.09f, 0.34f, 0.06f}, Paint::Body));
            }
            break;
        case 5:  // a backpack
            // Placed in the hips' space so that it leans with the torso; its front at z = -0.13
            // sinks into the torso's back at -0.16.
            parts.push_back(Shape(Kind::Box, hips, {0, 0.32f, -0.2f}, {0.32f, 0.36f, 0.14f}, Paint::Accent));
            break;
        default:
            break;
    }
}

}  // namespace

int CharacterFigure::VariantOf(std::string_view model) {
    std::size_t end = model.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(model[start - 1]))) --start;
    // More than six digits count as no number, which keeps stoi from overflowing. "skin_14" gives
    // 14 % 6 = 2.
    if (start == end || end - start > 6) return 0;
    return std::stoi(std::string(model.substr(start))) % variants;
}

CharacterFigure::Motion CharacterFigure::MotionOf(std::string_view clip) {
    // The first match wins, so a name with both "run" and "fall" runs.
    if (Contains(clip, "run")) return Motion::Run;
    if (Contains(clip, "fall")) return Motion::Fall;
    if (Contains(clip, "win")) return Motion::Win;
    return Motion::Idle;
}

std::vector<CharacterFigure::Part> CharacterFigure::Pose(Motion motion, double seconds, int variant) {
    Joints j = JointsOf(motion, seconds);
    std::vector<Part> parts;
    glm::mat4 root = Rotated(glm::mat4(1), j.spin, {0, 1, 0});
    // At 0.72 the shoes, centred 0.66 below the hips and 0.13 high, just reach the ground. The
    // spin sits outside this matrix, so it turns the figure about its own origin.
    glm::mat4 hips = Rotated(glm::translate(root, {0, 0.72f + j.hipY, 0}), j.lean, {1, 0, 0});

    // Legs hang from the hips: a rounded column and a shoe.
    for (float side : {-1.0f, 1.0f}) {
        float swing = side < 0 ? j.leftLeg : j.rightLeg;
        // Negated because a positive turn about x moves a hanging limb backward. The hips' lean
        // adds to it: in a run, a leg at 42 stands 42 - 10 = 32 degrees forward of vertical.
        glm::mat4 hip = Rotated(glm::translate(hips, {side * 0.13f, 0, 0}), -swing, {1, 0, 0});
        parts.push_back({Kind::Cylinder,
                         glm::scale(glm::translate(hip, {0, -0.34f, 0}), {0.17f, 0.62f, 0.17f}),
                         Paint::Dark});
        parts.push_back({Kind::Sphere,
                         glm::scale(glm::translate(hip, {0, -0.66f, 0.04f}), {0.2f, 0.13f, 0.28f}),
                         Paint::Dark});
    }
    // Body: a rounded torso of a cylinder between two spheres.
    parts.push_back(
        {Kind::Cylinder, glm::scale(glm::translate(hips, {0, 0.3f, 0}), {0.44f, 0.4f, 0.32f}), Paint::Body});
    // The two spheres are centred on the cylinder's ends, at 0.1 and 0.5, and round them off.
    parts.push_back(
        {Kind::Sphere, glm::scale(glm::translate(hips, {0, 0.1f, 0}), {0.44f, 0.3f, 0.32f}), Paint::Body});
    parts.push_back(
        {Kind::Sphere, glm::scale(glm::translate(hips, {0, 0.5f, 0}), {0.44f, 0.26f, 0.32f}), Paint::Body});
    // Arms hang from the shoulders, with hands.
    for (float side : {-1.0f, 1.0f}) {
        float swing = side < 0 ? j.leftArm : j.rightArm;
        glm::mat4 shoulder = glm::translate(hips, {side * 0.27f, 0.52f, 0});
        // The outward turn acts on the arm before the swing does, so the hands keep their distance
        // from the body's middle plane at any swing.
        shoulder = Rotated(Rotated(shoulder, -swing, {1, 0, 0}), side * j.armsOut, {0, 0, 1});
        parts.push_back({Kind::Cylinder,
                         glm::scale(glm::translate(shoulder, {0, -0.22f, 0}), {0.12f, 0.42f, 0.12f}),
                         Paint::Body});
        parts.push_back({Kind::Sphere, glm::scale(glm::translate(shoulder, {0, -0.45f, 0}), glm::vec3(0.14f)),
                         Paint::Skin});
    }
    // Head with two eyes looking forward.
    glm::mat4 head = Rotated(glm::translate(hips, {0, 0.86f, 0}), j.headTilt, {1, 0, 0});
    parts.push_back({Kind::Sphere, glm::scale(head, glm::vec3(0.46f)), Paint::Skin});
    // Set near the head's surface, so that the front of each eye stands out of it.
    for (float side : {-1.0f, 1.0f})
        parts.push_back({Kind::Sphere,
                         glm::scale(glm::translate(head, {side * 0.09f, 0.03f, 0.2f}), {0.07f, 0.1f, 0.05f}),
                         Paint::Dark});
    AddWear(parts, variant, head, hips);
    return parts;
}

}  // namespace engine
