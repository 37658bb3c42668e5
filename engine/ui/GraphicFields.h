#pragma once

#include "engine/assets/Reflection.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Every graphic's tint and raycast flag, for the Reflect of each graphic type.
template <class T>
requires std::is_base_of_v<Graphic, T> TypeBuilder<T>
&GraphicFields(TypeBuilder<T>& type) {
    return type.Property("color", &Graphic::Color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

}  // namespace engine
