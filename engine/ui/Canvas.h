#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

class Graphic;
class World;

/// A screen-overlay UI root, drawn over the 3D view. Its object's rect transform covers the whole
/// screen; the UI below it is laid out in canvas units, which the scale factor turns into pixels so
/// that the reference resolution fills the screen (by width, by height, or a blend of both).
///
/// Draw order, which is also the order of pointer hits from the bottom up: root canvases by sort
/// order (ties: the one created later is on top); inside a canvas, parents before children and
/// earlier siblings before later ones. A canvas below another canvas is part of its parent's tree.
class Canvas : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    glm::vec2 referenceResolution{1080, 1920};
    /// 0: the scale follows the width ratio, 1: the height ratio; between: a logarithmic blend.
    float matchWidthOrHeight = 0;
    int sortOrder = 0;

    /// The screen's size in pixels (the world's Screen).
    glm::vec2 ScreenSize() const;
    /// Pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas's size in canvas units.
    glm::vec2 Size() const { return ScreenSize() / ScaleFactor(); }
    /// No canvas above it.
    bool IsRootCanvas() const;

    /// The active and enabled graphics of this canvas's tree, in draw order.
    std::vector<Graphic*> Graphics() const;
    /// The world's active and enabled root canvases, in draw order.
    static std::vector<Canvas*> RootCanvases(const World& world);
};

}  // namespace engine
