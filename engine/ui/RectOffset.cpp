/*
 * Binds the four margins to their names, so that each can be set on its own.
 */
#include "engine/ui/RectOffset.h"

#include "engine/assets/Reflection.h"

namespace engine {

void RectOffset::Reflect(TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

}  // namespace engine
