/*
 * Draws one random index and uses it for the wall colour and all three ground colours, so the four
 * belong to the same set. The number of wall colours decides how many sets there are. Nothing is
 * restored here: the materials keep the new colours until something writes to them again.
 */
#include "game/run/MapColorController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/run/LevelManager.h"

namespace game {

void MapColorController::Start() {
    LoadMapColor();
}

void MapColorController::LoadMapColor() {
    if (LevelManager::instance && LevelManager::instance->currentLevelName == "1") return;
    const MapColorScriptable& sets = mapColorConfig;
    std::size_t count = sets.listWallColors.size();
    if (count == 0) return;
    // Each ground list must cover every index that can be drawn: with 4 wall colours, a list of 3
    // stops the change before either material is touched. Extra ground colours are just not used.
    if (sets.listLandMainColor.size() < count || sets.listLandHighlightColor.size() < count ||
        sets.listLandRimColor.size() < count) {
        engine::Log::Error("MapColorController: the ground colour lists are shorter than the wall colours");
        return;
    }
    // k indexes the lists directly, so the upper bound has to be exclusive.
    auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    if (wallMaterial) wallMaterial->SetColor("_Color", sets.listWallColors[k]);
    if (landMaterial) {
        landMaterial->SetColor("_Color", sets.listLandMainColor[k]);
        landMaterial->SetColor("_HighlightColor", sets.listLandHighlightColor[k]);
        landMaterial->SetColor("_RimColor", sets.listLandRimColor[k]);
    }
}

void MapColorController::Reflect(engine::TypeBuilder<MapColorController>& type) {
    type.Field("mapColorConfig", &MapColorController::mapColorConfig)
        .Field("landMaterial", &MapColorController::landMaterial)
        .Field("wallMaterial", &MapColorController::wallMaterial);
}

}  // namespace game
