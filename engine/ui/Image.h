#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/MeshGraphic.h"

namespace engine {

/// A sprite stretched over its rectangle, tinted by the graphic's colour; without a sprite, a plain
/// coloured rectangle. A filled image shows only part of its rectangle, for timers and bars:
/// horizontally from the left or right, vertically from the bottom or top, or radially as a sector of
/// fillAmount × 360° that starts at the middle of the origin's edge. Radial angles are measured in the
/// rectangle's own proportions, so 25 % reaches the middle of the next edge.
class Image : public MeshGraphic {
public:
    static void Reflect(TypeBuilder<Image>& type);

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal fills use Left or Right (others: Left), vertical ones Bottom or Top (others: Bottom).
    enum class FillOrigin { Bottom, Right, Top, Left };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }

    Type GetType() const { return type; }
    void SetType(Type value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value);
    /// Radial fills only.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    /// 0..1; values outside are clamped.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void AddLinearFill(VertexHelper& mesh, const Rect& rect) const;
    void AddRadialFill(VertexHelper& mesh, const Rect& rect) const;

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1;
};

}  // namespace engine
