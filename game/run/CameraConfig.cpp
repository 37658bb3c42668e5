/*
 * Registers both parts of a camera pose with reflection under their field names.
 */
#include "game/run/CameraConfig.h"

#include "engine/assets/Reflection.h"

namespace game {

void CameraConfig::Reflect(engine::TypeBuilder<CameraConfig>& type) {
    type.Field("position", &CameraConfig::position).Field("rotation", &CameraConfig::rotation);
}

}  // namespace game
