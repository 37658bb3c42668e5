/*
 * Poses a figure: turns its joint list and a time in a clip into one matrix per joint, then one
 * per body part, and builds the mesh each part is drawn with. Joints refer to each other by name,
 * and the walk over them relies on what Check enforces: names are unique and a parent comes before
 * its children. Motions are optional, and without them the figure keeps its rest pose.
 */
#include "engine/render/CharacterFigure.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Turns about the local origin first and shifts afterwards, so the position is not itself rotated.
glm::mat4 Place(glm::vec3 position, glm::vec3 degrees) {
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(EulerToQuat(degrees));
}

}  // namespace

MeshData CharacterFigure::Part::Mesh() const {
    switch (shape) {
        case Shape::Box:
            return MeshData::Box().Scaled(size);
        case Shape::Cylinder:
            return MeshData::Cylinder().Scaled(size);
        case Shape::Capsule: {
            // A round capsule of the narrower width, then stretched to the wider one.
            float radius = std::min(size.x, size.z) * 0.5f;
            // The height is never less than the two caps together. It is passed in directly, so y
            // is not scaled again. For a size of (0.36, 0.62, 0.28) the radius is 0.14 and x is
            // stretched by 0.18 / 0.14, about 1.29, while z stays at 1. The division needs x and z
            // above 0, which Check demands.
            return MeshData::Capsule(radius, std::max(size.y, 2 * radius))
                .Scaled({size.x * 0.5f / radius, 1, size.z * 0.5f / radius});
        }
        case Shape::RoundedBox:
            return MeshData::RoundedBox(size, roundness);
        // Leaves the switch for the shared return below, which also gives a sphere for a value
        // outside the enum.
        case Shape::Sphere:
            break;
    }
    return MeshData::Sphere().Scaled(size);
}

std::string CharacterFigure::Check() const {
    // Looks only at the first `before` joints. The empty name counts as known because it stands
    // for the figure's origin.
    auto known = [this](std::string_view joint, std::size_t before) {
        for (std::size_t i = 0; i < before; ++i)
            if (joints[i].name == joint) return true;
        return joint.empty();
    };
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        // Must come before the duplicate test, where an empty name would count as known and be
        // reported as named twice.
        if (joint.name.empty()) return fmt::format("joint {} has no name", i);
        if (known(joint.name, i)) return fmt::format("joint '{}' is named twice", joint.name);
        // Accepting only earlier joints rules out cycles and a joint hanging on itself; the first
        // joint can hang only on the origin.
        if (!known(joint.parent, i))
            return fmt::format("joint '{}' hangs on '{}', which is no joint listed before it", joint.name,
                               joint.parent);
    }
    for (const Part& part : parts) {
        if (!known(part.joint, joints.size()))
            return fmt::format("part '{}' hangs on '{}', which is no joint", part.name, part.joint);
        if (!(glm::min(part.size.x, glm::min(part.size.y, part.size.z)) > 0))
            return fmt::format("part '{}' has a size that is not above 0 on every axis", part.name);
    }
    return motions ? motions->Check() : std::string();
}

// Each joint's matrix is its parent's times its own placement, so one pass is enough when parents
// come first. A parent not yet placed is not found, and the joint then hangs on the origin.
std::vector<glm::mat4> CharacterFigure::JointTransforms(std::string_view clip, double seconds) const {
    const CharacterMotions::Clip* playing = motions ? motions->Find(clip) : nullptr;
    std::vector<glm::mat4> out;
    out.reserve(joints.size());
    for (const Joint& joint : joints) {
        glm::mat4 parent(1);
        for (std::size_t i = 0; i < out.size(); ++i)
            if (joints[i].name == joint.parent) parent = out[i];
        CharacterMotions::JointPose pose =
            playing ? CharacterMotions::Sample(*playing, joint.name, seconds) : CharacterMotions::JointPose{};
        // The clip's shift adds to the rest position in the parent's space, so the joint's own
        // rotation does not affect it.
        out.push_back(parent * Place(joint.position + pose.position, pose.rotation));
    }
    return out;
}

std::vector<CharacterFigure::Placed> CharacterFigure::Pose(std::string_view clip, double seconds) const {
    std::vector<glm::mat4> at = JointTransforms(clip, seconds);
    std::vector<Placed> out;
    out.reserve(parts.size());
    for (const Part& part : parts) {
        glm::mat4 joint(1);
        for (std::size_t i = 0; i < joints.size(); ++i)
            if (joints[i].name == part.joint) joint = at[i];
        // Holds a pointer into `parts`, so the result is valid only while the figure lives and
        // that list is not changed.
        out.push_back({&part, joint * Place(part.position, part.rotation)});
    }
    return out;
}

std::shared_ptr<CharacterFigure> CharacterFigure::Plain() {
    auto figure = std::make_shared<CharacterFigure>();
    figure->name = plainName;
    const glm::vec4 grey{0.62f, 0.64f, 0.68f, 1}, dark{0.3f, 0.32f, 0.36f, 1};
    figure->joints = {{"hips", "", {0, 0.62f, 0}}, {"head", "hips", {0, 0.62f, 0}}};
    // The hips are at 0.62, so the legs, centred 0.31 below and 0.62 tall, reach from 0 to 0.62.
    // The head joint is at 1.24 and its sphere's centre at 1.40.
    figure->parts = {
        {"body", "hips", Shape::Capsule, {0, 0.26f, 0}, {0, 0, 0}, {0.36f, 0.62f, 0.28f}, 0, grey},
        {"head", "head", Shape::Sphere, {0, 0.16f, 0}, {0, 0, 0}, glm::vec3(0.34f), 0, grey},
        {"legs", "hips", Shape::RoundedBox, {0, -0.31f, 0}, {0, 0, 0}, {0.3f, 0.62f, 0.2f}, 0.08f, dark}};
    return figure;
}

void CharacterFigure::Joint::Reflect(TypeBuilder<Joint>& type) {
    type.Field("name", &Joint::name).Field("parent", &Joint::parent).Field("position", &Joint::position);
}

void CharacterFigure::Part::Reflect(TypeBuilder<Part>& type) {
    type.Enum<Shape>({{"Box", Shape::Box},
                      {"Sphere", Shape::Sphere},
                      {"Cylinder", Shape::Cylinder},
                      {"Capsule", Shape::Capsule},
                      {"RoundedBox", Shape::RoundedBox}})
        .Field("name", &Part::name)
        .Field("joint", &Part::joint)
        .Field("shape", &Part::shape)
        .Field("position", &Part::position)
        .Field("rotation", &Part::rotation)
        .Field("size", &Part::size)
        .Field("roundness", &Part::roundness)
        .Field("color", &Part::color);
}

void CharacterFigure::Reflect(TypeBuilder<CharacterFigure>& type) {
    type.Field("joints", &CharacterFigure::joints)
        .Field("parts", &CharacterFigure::parts)
        .Field("motions", &CharacterFigure::motions);
}

}  // namespace engine
