#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

class World;

/// A perspective camera at its object's transform, looking along the object's +z with +y up.
class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& type);

    enum class ClearFlags { Skybox, SolidColor };

    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Skybox: the background is the scene's RenderSettings skybox (clearColor when it has none).
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1};

    /// The scene's main camera: the first active and enabled camera on an object tagged "MainCamera".
    static Camera* Main(const World& world);

    /// World to view space, in the GL convention (the camera looks down view -z).
    glm::mat4 ViewMatrix() const;
    /// View to clip space for the world's screen aspect.
    glm::mat4 ProjectionMatrix() const;
};

}  // namespace engine
