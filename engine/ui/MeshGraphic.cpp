/*
 * Caches the mesh and rebuilds it only when it is read. Comparing the rectangle with the one last
 * built catches changes that come without SetVerticesDirty, such as a parent's resize that
 * stretches this rectangle through its anchors.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/GraphicFields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect MeshGraphic::LocalRect() const {
    auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    return rect ? rect->LocalRect() : Rect{};
}

const VertexHelper& MeshGraphic::GetMesh() {
    Rect rect = LocalRect();
    if (dirty || rect != builtRect) {
        builtMesh.Clear();
        OnPopulateMesh(builtMesh);
        builtRect = rect;
        dirty = false;
        ++version;
    }
    return builtMesh;
}

void MeshGraphic::OnPopulateMesh(VertexHelper& out) {
    out.AddRect(LocalRect());
}

void MeshGraphic::Reflect(TypeBuilder<MeshGraphic>& type) {
    GraphicFields(type);
}

}  // namespace engine
