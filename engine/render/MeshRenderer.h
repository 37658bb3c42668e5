#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"

namespace engine {

/// Draws a mesh at its object's transform with shared materials. A disabled renderer (or one on an
/// inactive object) is not drawn.
class MeshRenderer : public Component {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& type);

    /// Built-in unit shapes centred on the object, or the character figure `model`.
    enum class MeshKind { Box, Cylinder, Sphere, Quad, Model };

    MeshKind mesh = MeshKind::Box;
    /// The figure drawn when `mesh` is Model, in its parts' own colours; without one the plain figure
    /// stands in.
    std::shared_ptr<const CharacterFigure> model;
    /// Shared with every renderer that uses the same asset: changing one changes all of them.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
    }
    /// Replaces the first material (adds it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        if (sharedMaterials.empty())
            sharedMaterials.push_back(std::move(material));
        else
            sharedMaterials.front() = std::move(material);
    }
};

}  // namespace engine
