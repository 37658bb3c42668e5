/*
 * Rebuilds a row of rising steps from one template. It first clears the old steps by tag, then
 * instantiates the template once per step under its own object and positions and numbers each copy
 * through its EndStair. The clearing finds steps by the end tag alone, so the template has to
 * carry that tag for a rebuild to replace the row instead of adding to it.
 */
#include "game/run/EndStairCreator.h"

#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/run/EndStair.h"
#include "game/run/Tag.h"

namespace game {

void EndStairCreator::ClearAllObjects(std::string_view tag) {
    // Handles, because destroying a parent at once also destroys tagged children further on the list.
    std::vector<engine::Ref<engine::Object>> tagged;
    for (engine::Object* o : GetWorld().FindObjectsWithTag(tag)) tagged.emplace_back(o);
    for (auto& o : tagged)
        if (o) GetWorld().DestroyImmediate(*o);
}

void EndStairCreator::SpawnEndStairLevel() {
    ClearAllObjects(Tag::end);
    if (!endStairTemplate) {
        if (stairCount > 0) engine::Log::Error("EndStairCreator: no step template");
        return;
    }
    for (int i = 0; i < stairCount; ++i) {
        engine::Object& step = GetWorld().Instantiate(*endStairTemplate, &GetTransform());
        // With the default spacings, step 3 lies at height 5 * 3 + 2 = 17 and 15 ahead; the
        // padding lifts all steps by the same amount.
        step.GetTransform().SetLocalPosition({0, spacingVertical * static_cast<float>(i) + bottomPadding,
                                              spacingHorizontal * static_cast<float>(i)});
        auto* stair = step.GetComponent<EndStair>();
        if (!stair) {
            engine::Log::Error("EndStairCreator: the step template {} carries no EndStair",
                               endStairTemplate->Path());
            continue;
        }
        // Multipliers start at 2, so the default 20 steps run from x2 to x21.
        stair->SetValue(i + 2);
        if (i == stairCount - 1) stair->isMax = true;
    }
}

void EndStairCreator::Reflect(engine::TypeBuilder<EndStairCreator>& type) {
    type.Field("endStairTemplate", &EndStairCreator::endStairTemplate)
        .Field("stairCount", &EndStairCreator::stairCount)
        .Field("spacingHorizontal", &EndStairCreator::spacingHorizontal)
        .Field("spacingVertical", &EndStairCreator::spacingVertical)
        .Field("bottomPadding", &EndStairCreator::bottomPadding);
}

}  // namespace game
