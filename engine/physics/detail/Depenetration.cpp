/*
 * Adds up the pushes of one step per body and moves each body once. Add widens a per-axis range
 * that starts at zero; Apply sums its two ends, masks the frozen axes, shifts the transform and
 * empties the list for the next step.
 */
#include "engine/physics/detail/Depenetration.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::detail {

void Depenetration::Add(Rigidbody& body, glm::vec3 push) {
    auto it = std::find_if(pushes.begin(), pushes.end(), [&](const BodyPush& p) { return p.body == &body; });
    if (it == pushes.end()) it = pushes.insert(pushes.end(), BodyPush{&body});
    // Pushes of 0.3, 0.2 and -0.1 on one axis leave most 0.3 and least -0.1, so Apply moves the
    // body by 0.2.
    it->most = glm::max(it->most, push);
    it->least = glm::min(it->least, push);
}

void Depenetration::Apply() {
    for (const BodyPush& p : pushes) {
        glm::vec3 push = p.most + p.least;
        const Rigidbody& body = *p.body;
        if (body.IsFrozen(RigidbodyConstraints::FreezePositionX)) push.x = 0;
        if (body.IsFrozen(RigidbodyConstraints::FreezePositionY)) push.y = 0;
        if (body.IsFrozen(RigidbodyConstraints::FreezePositionZ)) push.z = 0;
        // Balanced or fully frozen pushes leave the transform untouched.
        if (push == glm::vec3(0)) continue;
        Transform& t = body.GetTransform();
        t.SetPosition(t.Position() + push);
    }
    pushes.clear();
}

}  // namespace engine::detail
