#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// A shade over its whole rectangle with a rectangular hole over `inner_trans`: it draws the frame
/// between the two rectangles, and presses inside the hole pass through to what lies beneath.
class HollowOutMask : public engine::MeshGraphic, public engine::RaycastFilter {
public:
    static void Reflect(engine::TypeBuilder<HollowOutMask>& type);

    /// The hole; none: a plain filled rectangle that takes every press.
    engine::Ref<engine::RectTransform> inner_trans;
    /// Its own rectangle, taken when created.
    engine::Ref<engine::RectTransform> outer_trans;
    /// Corners of the hole and of the outer rectangle, in the outer rectangle's local units.
    glm::vec2 inner_rt{0};
    glm::vec2 inner_lb{0};
    glm::vec2 outer_rt{0};
    glm::vec2 outer_lb{0};
    /// Follow a moving hole every frame.
    bool realtimeRefresh = false;

    void Awake() override;
    void Update() override;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    void CalcBounds();
};

}  // namespace game
