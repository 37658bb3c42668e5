#pragma once

#include <glm/glm.hpp>

namespace engine {

/// The part of the window a portrait phone game draws in, in drawable pixels with the origin at the
/// bottom left.
struct ViewRect {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    bool operator==(const ViewRect&) const = default;
};

/// The widest a view may be for its height: the 9:16 the screens are laid out for. A window as
/// narrow or narrower is the view whole; a wider one shows the view as a centred column between two
/// bars, so a window dragged to landscape keeps the phone's layout instead of pushing the HUD's
/// pieces into each other.
inline constexpr float kWidestViewAspect = 9.0f / 16.0f;

ViewRect PortraitView(glm::ivec2 drawable);

/// A point of the drawable given with the origin at the top left (as windows and touch screens
/// report them) in pixels of `view`, origin bottom left.
glm::vec2 PointInView(const ViewRect& view, glm::ivec2 drawable, glm::vec2 topLeftPoint);

}  // namespace engine
