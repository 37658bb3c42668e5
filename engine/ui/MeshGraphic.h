#pragma once

#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

/// A UI graphic whose mesh a component builds in OnPopulateMesh. The mesh is rebuilt when it is read
/// after SetVerticesDirty or after the rectangle's size or pivot changed. Vertex colours are tinted
/// by the graphic's colour when drawn, so colour fades do not rebuild the mesh.
class MeshGraphic : public Graphic {
public:
    static void Reflect(TypeBuilder<MeshGraphic>& type);

    /// The current mesh, rebuilt first if needed.
    const VertexHelper& GetMesh();
    /// The next GetMesh rebuilds the mesh; call it when a value the mesh depends on changes.
    void SetVerticesDirty() { dirty = true; }
    /// Counts rebuilds, so that a backend knows when to upload the mesh again.
    std::uint64_t MeshVersion() const { return version; }

protected:
    /// Fills `mesh` (cleared before the call). The default is one white rectangle over LocalRect.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    /// The object's rectangle relative to its pivot (empty without a rect transform).
    Rect LocalRect() const;

private:
    VertexHelper builtMesh;
    Rect builtRect;
    bool dirty = true;
    std::uint64_t version = 0;
};

}  // namespace engine
