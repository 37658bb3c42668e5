/*
 * Publishes the four colour lists by name so that asset data can fill them. A colour set needs an
 * entry at the same index in each list.
 */
#include "game/run/MapColorScriptable.h"

#include "engine/assets/Reflection.h"

namespace game {

void MapColorScriptable::Reflect(engine::TypeBuilder<MapColorScriptable>& type) {
    type.Field("listWallColors", &MapColorScriptable::listWallColors)
        .Field("listLandMainColor", &MapColorScriptable::listLandMainColor)
        .Field("listLandHighlightColor", &MapColorScriptable::listLandHighlightColor)
        .Field("listLandRimColor", &MapColorScriptable::listLandRimColor);
}

}  // namespace game
