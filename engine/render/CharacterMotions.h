#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"

namespace engine {

/// Clips of keyframed joint rotations that character figures play by name (a `.motions.json`
/// asset, shared by every figure whose joints carry the names it uses). Each clip loops over its
/// length: every joint follows a smooth curve through its poses in the keys (Catmull-Rom, from the
/// last key back round to the first). A joint a key does not name is at rest in that key; joints a
/// figure lacks are left out.
class CharacterMotions : public Tracked {
public:
    static void Reflect(TypeBuilder<CharacterMotions>& type);

    /// A joint's turn (Euler degrees, as transforms take them) and shift from its rest.
    struct JointPose {
        std::string joint;
        glm::vec3 rotation{0};
        glm::vec3 position{0};
        static void Reflect(TypeBuilder<JointPose>& type);
    };
    struct Key {
        /// Seconds into the clip, from 0 up to (not including) its length.
        float time = 0;
        std::vector<JointPose> joints;
        static void Reflect(TypeBuilder<Key>& type);
    };
    struct Clip {
        std::string name;
        /// Seconds of one loop.
        float length = 1;
        /// In order of time.
        std::vector<Key> keys;
        static void Reflect(TypeBuilder<Clip>& type);
    };

    std::vector<Clip> clips;

    /// The clip of that name, or null.
    const Clip* Find(std::string_view name) const;
    /// Why these clips cannot be played, naming the clip; empty when they can.
    std::string Check() const;
    /// The pose of `joint` at `seconds` since `clip` started (rest in a clip without keys).
    static JointPose Sample(const Clip& clip, std::string_view joint, double seconds);
};

}  // namespace engine
