#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Carried by every skin model.
class CharacterConfig : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CharacterConfig>& type);

    /// Height above the end step at which the runner comes to rest.
    float winOffsetPositionY = defaultWinOffsetPositionY;

    static constexpr float defaultWinOffsetPositionY = 1.5f;
};

}  // namespace game
