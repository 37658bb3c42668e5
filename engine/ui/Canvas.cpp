/*
 * Works out the scale between canvas units and pixels and lists what is drawn, in draw order.
 * RootCanvases gives the canvases and Graphics the contents of each; EventSystem walks both lists
 * backwards to find the topmost hit, so their order matters to input as well.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

void CollectGraphics(const Transform& t, std::vector<Graphic*>& out) {
    const Object& o = t.Owner();
    // An inactive object cuts off its whole subtree, while a disabled graphic is left out alone
    // and its children are still visited.
    if (!o.ActiveInHierarchy() || o.DestroyPending()) return;
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) out.push_back(g);
    for (const Transform* child : t.Children()) CollectGraphics(*child, out);
}

}  // namespace

glm::vec2 Canvas::ScreenSize() const {
    return GetWorld().Screen().Size();
}

float Canvas::ScaleFactor() const {
    glm::vec2 screen = ScreenSize();
    // Keeps zero and negative sizes out of the logarithms, and a zero divisor out of Size.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With ratios of 2 by width and 1 by height and a match of 0.5, the logarithms 1 and 0 blend
    // to 0.5, giving about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent, as from its own object it would find this canvas.
    Transform* parent = GetTransform().Parent();
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> out;
    if (IsActiveAndEnabled()) CollectGraphics(GetTransform(), out);
    return out;
}

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
}

}  // namespace engine
