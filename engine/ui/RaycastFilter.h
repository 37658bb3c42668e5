#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Implemented by a component that narrows where its object's graphics (and those of its children)
/// take pointer hits, such as a hollow mask whose hole lets presses through to what lies beneath.
/// Only enabled components filter.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    /// False where a press at `screenPoint` (pixels, origin bottom left) should pass through.
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const = 0;
};

}  // namespace engine
