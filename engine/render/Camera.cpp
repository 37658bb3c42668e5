/*
 * Picks the scene's main camera and derives its view and projection matrices afresh on each call
 * from the transform, the lens fields and the screen's aspect.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::Main(const World& world) {
    // A disabled or inactive camera is passed over and the search goes on, so null means that no
    // tagged object has a usable one.
    for (Object* o : world.FindObjectsWithTag("MainCamera"))
        for (Camera* c : o->GetComponents<Camera>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// The flip stands on the left and so acts last: a point 5 units ahead is (0, 0, 5) in local space
// and ends at z = -5.
glm::mat4 Camera::ViewMatrix() const {
    // The engine's +z is forward; GL's view space looks down -z, so z flips.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * GetTransform().WorldToLocal();
}

glm::mat4 Camera::ProjectionMatrix() const {
    // glm takes radians and divides by the aspect and by far minus near, so neither may be 0.
    return glm::perspective(glm::radians(fieldOfView), GetWorld().Screen().Aspect(), nearClipPlane,
                            farClipPlane);
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Enum<ClearFlags>({{"Skybox", ClearFlags::Skybox}, {"SolidColor", ClearFlags::SolidColor}})
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("clearColor", &Camera::clearColor);
}

}  // namespace engine
