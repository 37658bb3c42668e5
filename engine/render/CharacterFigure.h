#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

/// The built-in skin model: a rounded little figure made of the unit shapes, standing on its
/// origin (feet at y = 0, about 1.6 units tall, facing +z), posed by the clip its Animator plays.
/// Clips whose names contain "run", "fall" or "win" get a run cycle, a tumbling fall pose and a
/// jumping cheer; anything else (or no animator) an idle sway.
class CharacterFigure {
public:
    /// Which colour of the material a part takes.
    enum class Paint { Body, Skin, Dark };
    struct Part {
        MeshRenderer::MeshKind shape;
        /// Model space of the part's unit shape.
        glm::mat4 transform;
        Paint paint;
    };
    enum class Motion { Idle, Run, Fall, Win };

    static Motion MotionOf(std::string_view clip);
    /// The parts at `seconds` into the motion.
    static std::vector<Part> Pose(Motion motion, double seconds);
};

}  // namespace engine
