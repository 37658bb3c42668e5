#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Authoring tool: lays out the bonus staircase under its object, step i at height
/// spacingVertical * i + bottomPadding and spacingHorizontal * i ahead, valued i + 2; the last step
/// is the top one. Nothing calls it during play; the level asset stores the steps it made.
class EndStairCreator : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EndStairCreator>& type);

    /// A template whose root carries EndStair.
    std::shared_ptr<const engine::ObjectTemplate> endStairTemplate;
    int stairCount = 20;
    float spacingHorizontal = 5;
    float spacingVertical = 5;
    float bottomPadding = 2;

    /// Removes every step (everything tagged "end") and builds the staircase again.
    void SpawnEndStairLevel();
    /// Destroys, at once, every active object carrying `tag`.
    void ClearAllObjects(std::string_view tag);
};

}  // namespace game
