#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

/// The built-in skin model: a rounded little figure made of the unit shapes, standing on its
/// origin (feet at y = 0, about 1.6 units tall, facing +z), posed by the clip its Animator plays.
/// Clips whose names contain "run", "fall" or "win" get a run cycle, a tumbling fall pose and a
/// jumping cheer; anything else (or no animator) an idle sway. The number a model's name ends with
/// picks what the figure wears on top ("Characters/skin_3": a crown), so that skins differ in
/// shape as well as in colour.
class CharacterFigure {
public:
    /// Which colour a part takes: the material's `_Color`, skin, a dark shade of `_Color`, the
    /// material's `_HighlightColor`, or gold.
    enum class Paint { Body, Skin, Dark, Accent, Gold };
    struct Part {
        MeshRenderer::MeshKind shape;
        /// Model space of the part's unit shape.
        glm::mat4 transform;
        Paint paint;
    };
    enum class Motion { Idle, Run, Fall, Win };

    /// What a figure wears: none, a cap, spiky hair, a crown, ears, a backpack.
    static constexpr int variants = 6;

    static Motion MotionOf(std::string_view clip);
    /// The trailing number of a model's name modulo `variants`; 0 without one.
    static int VariantOf(std::string_view model);
    /// The parts at `seconds` into the motion, wearing `variant`.
    static std::vector<Part> Pose(Motion motion, double seconds, int variant = 0);
};

}  // namespace engine
