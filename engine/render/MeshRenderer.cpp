#include "engine/render/MeshRenderer.h"

#include "engine/assets/Reflection.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Enum<MeshKind>({{"Box", MeshKind::Box},
                         {"Cylinder", MeshKind::Cylinder},
                         {"Sphere", MeshKind::Sphere},
                         {"Quad", MeshKind::Quad},
                         {"Model", MeshKind::Model}})
        .Field("mesh", &MeshRenderer::mesh)
        .Field("model", &MeshRenderer::model)
        // sharedMaterial sets the first of sharedMaterials; a file gives one or the other.
        .Property("sharedMaterial", &MeshRenderer::SharedMaterial, &MeshRenderer::SetSharedMaterial)
        .Field("sharedMaterials", &MeshRenderer::sharedMaterials);
}

}  // namespace engine
