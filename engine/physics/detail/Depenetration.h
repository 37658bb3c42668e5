#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace engine::detail {

/// Gathers the pushes that take dynamic bodies out of solid colliders, then moves each body once.
/// Holds bodies only between Add and Apply, with no game code in between.
class Depenetration {
public:
    /// A push out of one collider. Pushes from several colliders combine per world axis, the
    /// largest each way, so that two floor boxes under a body lift it once, not twice.
    void Add(Rigidbody& body, glm::vec3 push);
    /// Moves every body by its push with its frozen position axes left alone.
    void Apply();

private:
    struct BodyPush {
        Rigidbody* body;
        glm::vec3 most{0};
        glm::vec3 least{0};
    };
    std::vector<BodyPush> pushes;
};

}  // namespace engine::detail
