/*
 * Keeps the channel's long-lived objects in two lists, process-wide instances and scene objects,
 * and ends them together in Release.
 */
#include "channel/GlobalObjectManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace channel {

void GlobalObjectManager::Retain(IGlobalObject& go) {
    if (!_globalObjects) _globalObjects.emplace();
    _globalObjects->emplace_back(go);
}

// The object must outlast scene loads to stay retained, so it is marked for that before being
// listed.
void GlobalObjectManager::Retain(engine::Object& go) {
    go.GetWorld().DontDestroyOnLoad(go);
    if (!_sceneObjects) _sceneObjects.emplace();
    _sceneObjects->emplace_back(go);
}

void GlobalObjectManager::Release() {
    // Taken out first: a released object may ask for a fresh instance, which retains it anew.
    auto globals = std::exchange(_globalObjects, std::nullopt);
    auto objects = std::exchange(_sceneObjects, std::nullopt);
    if (globals)
        for (auto& go : *globals)
            if (go) go->Release();
    std::vector<engine::World*> worlds;
    if (objects)
        for (auto& go : *objects) {
            // An object destroyed since it was retained is skipped.
            if (!go) continue;
            engine::World& world = go->GetWorld();
            // Each world is noted once, so three objects from one world lead to a single clean-up,
            // run after the loop has gone through them all.
            if (std::find(worlds.begin(), worlds.end(), &world) == worlds.end()) worlds.push_back(&world);
            world.Destroy(*go);
        }
    for (engine::World* world : worlds) ResourcesCleanUp(*world);
}

void GlobalObjectManager::ResourcesCleanUp(engine::World& world) {
    world.Assets().UnloadUnused();
}

}  // namespace channel
