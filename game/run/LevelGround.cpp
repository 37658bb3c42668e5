/*
 * Searches the scene for tagged box colliders on each call and reduces their world bounds to the
 * lowest ground top, a cost that Level pays once, when the run starts, by keeping the result.
 */
#include "game/run/LevelGround.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/Level.h"
#include "game/run/Tag.h"

namespace game {

std::vector<ColliderBox> ColliderBoxes(const Level& level, const char* tag, bool triggers) {
    std::vector<ColliderBox> boxes;
    for (engine::Object* o : level.GetWorld().FindObjectsWithTag(tag))
        for (engine::BoxCollider* collider : o->GetComponents<engine::BoxCollider>()) {
            if (collider->IsTrigger() != triggers) continue;
            ColliderBox box{o->Name(), {}, {}};
            collider->WorldBounds(box.min, box.max);
            boxes.push_back(box);
        }
    return boxes;
}

std::optional<float> LowestGround(const Level& level) {
    std::optional<float> lowest;
    // Tops of 4, -2 and 1 give -2; the empty optional accepts the first box whatever its height.
    for (const ColliderBox& box : ColliderBoxes(level, Tag::land, false))
        if (!lowest || box.max.y < *lowest) lowest = box.max.y;
    return lowest;
}

}  // namespace game
