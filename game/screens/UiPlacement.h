#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// UI rectangles are placed by their anchored positions, other objects by their transforms. These
// helpers let the screens move both alike.

/// The anchored position of a rect transform, else the local x and y.
glm::vec2 UiLocalPosition(const engine::Transform& t);
void SetUiLocalPosition(engine::Transform& t, glm::vec2 value);

/// Where an object sits for the screens: a rect transform's pivot in screen pixels (z 0, as a
/// screen-overlay canvas's world space is the screen), else the world position.
glm::vec3 UiWorldPoint(const engine::Transform& t);
/// Moves a rect transform's pivot (by its anchored position) onto a screen point, or sets the world
/// position of another object.
void PlaceAtUiWorldPoint(engine::Transform& t, glm::vec3 point);

}  // namespace game
