#pragma once

#include <memory>
#include <string>

#include "SceneTestContext.h"
#include "UiRect.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace testing_support {

/// A world with a root canvas at the reference resolution (1 canvas unit = 1 pixel) and helpers to
/// place UI objects by their lower-left corner inside their parent and to press the pointer.
class UiScene {
public:
    UiScene() : canvas(AddCanvas("Canvas")) {}

    engine::World& World() { return ctx.World(); }
    void Step(int frames = 1) { ctx.Step(frames); }

    engine::Canvas& AddCanvas(std::string name, int sortOrder = 0) {
        engine::Object& o =
            World().CreateObject(std::move(name), nullptr, std::make_unique<engine::RectTransform>());
        auto& c = o.AddComponent<engine::Canvas>();
        c.sortOrder = sortOrder;
        return c;
    }
    engine::Transform& Root() { return canvas.GetTransform(); }

    /// A UI object whose lower-left corner is `min` inside its parent's rectangle.
    engine::Object& Add(std::string name, engine::Transform& parent, glm::vec2 min, glm::vec2 size) {
        return AddUiRect(World(), std::move(name), parent, min, size);
    }

    void Down(glm::vec2 p) { World().Input().AddPointerEvent({engine::PointerEvent::Kind::Down, p}); }
    void Up(glm::vec2 p) { World().Input().AddPointerEvent({engine::PointerEvent::Kind::Up, p}); }
    /// A press and a release at `p`, handled in the next frame.
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
        Step();
    }

private:
    SceneTestContext ctx;
    engine::Canvas& canvas;
};

/// Whether a triangle of `mesh` covers `p` (edges included), whatever its winding.
inline bool Covers(const engine::VertexHelper& mesh, glm::vec2 p) {
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const auto& v = mesh.Vertices();
    const auto& index = mesh.Indices();
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        glm::vec2 a = v[std::size_t(index[i])].position, b = v[std::size_t(index[i + 1])].position,
                  c = v[std::size_t(index[i + 2])].position;
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        bool hasNegative = d1 < -1e-4f || d2 < -1e-4f || d3 < -1e-4f;
        bool hasPositive = d1 > 1e-4f || d2 > 1e-4f || d3 > 1e-4f;
        if (!(hasNegative && hasPositive)) return true;
    }
    return false;
}

}  // namespace testing_support
