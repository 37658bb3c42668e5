#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

/// One segment of a level's track: its points, in order.
class Way : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Way>& type);

    std::vector<engine::Ref<engine::Transform>> listPoints;
};

}  // namespace game
