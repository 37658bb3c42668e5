/*
 * Publishes the segment's point list for scenes to fill.
 */
#include "game/run/Way.h"

#include "engine/assets/Reflection.h"

namespace game {

void Way::Reflect(engine::TypeBuilder<Way>& type) {
    type.Field("listPoints", &Way::listPoints);
}

}  // namespace game
