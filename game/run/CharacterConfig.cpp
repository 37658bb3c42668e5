/*
 * Registers the resting height, so that each skin model can carry its own.
 */
#include "game/run/CharacterConfig.h"

#include "engine/assets/Reflection.h"

namespace game {

void CharacterConfig::Reflect(engine::TypeBuilder<CharacterConfig>& type) {
    type.Field("winOffsetPositionY", &CharacterConfig::winOffsetPositionY);
}

}  // namespace game
