#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/CharacterMotions.h"
#include "engine/render/MeshData.h"

namespace engine {

/// A skin model's figure (a `.figure.json` asset): a tree of joints, body parts of rounded shapes
/// hung on them, and the motions that turn the joints. The figure stands on its origin (feet at
/// y = 0) and faces +z. A MeshRenderer whose mesh is Model draws it, playing the clip its Animator's
/// state names for as long as that state has lasted.
class CharacterFigure : public Tracked {
public:
    static void Reflect(TypeBuilder<CharacterFigure>& type);

    enum class Shape { Box, Sphere, Cylinder, Capsule, RoundedBox };
    struct Joint {
        std::string name;
        /// The joint it hangs on; empty for the figure's origin.
        std::string parent;
        /// Its place at rest, from the parent joint.
        glm::vec3 position{0};
        static void Reflect(TypeBuilder<Joint>& type);
    };
    struct Part {
        std::string name;
        /// The joint that carries the part; empty for the figure's origin.
        std::string joint;
        Shape shape = Shape::Sphere;
        /// The part's centre and turn (Euler degrees) from its joint.
        glm::vec3 position{0};
        glm::vec3 rotation{0};
        /// Its whole extent along x, y and z; a capsule runs along y, its caps as round as x allows.
        glm::vec3 size{1};
        /// The corner radius of a rounded box.
        float roundness = 0;
        glm::vec4 color{1};

        /// The part's mesh at its size, centred on its own origin.
        MeshData Mesh() const;
        static void Reflect(TypeBuilder<Part>& type);
    };
    /// A part where the pose puts it: figure space of the part's mesh.
    struct Placed {
        const Part* part;
        glm::mat4 transform;
    };

    std::string name;
    /// Parents before their children.
    std::vector<Joint> joints;
    std::vector<Part> parts;
    /// May be null: the figure then stands at rest.
    std::shared_ptr<const CharacterMotions> motions;

    /// Why the figure cannot be drawn, naming the joint or part; empty when it can.
    std::string Check() const;
    /// Every part at `seconds` into the clip named `clip`, in the order of `parts`; an unknown clip
    /// gives the rest pose.
    std::vector<Placed> Pose(std::string_view clip, double seconds) const;
    /// Figure space of each joint in that pose, in the order of `joints`.
    std::vector<glm::mat4> JointTransforms(std::string_view clip, double seconds) const;

    /// The plain figure that stands in for one that cannot be read: a grey little runner at rest,
    /// named `plainName`.
    static std::shared_ptr<CharacterFigure> Plain();
    static constexpr const char* plainName = "plain";
};

}  // namespace engine
