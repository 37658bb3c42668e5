#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "channel/IGlobalObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace channel {

/// Keeps the process-wide objects and scene objects that are released all at once. Main thread only.
class GlobalObjectManager {
public:
    static void Retain(IGlobalObject& go);
    /// Marks `go` to survive scene loads and keeps it for Release.
    static void Retain(engine::Object& go);
    /// Releases every retained global object that still exists, destroys every retained scene object
    /// (in the order they were retained), forgets both lists and unloads the assets nothing uses in
    /// those objects' worlds.
    static void Release();
    /// Unloads the assets of `world` that nothing uses any more.
    static void ResourcesCleanUp(engine::World& world);

private:
    static inline std::optional<std::vector<engine::Ref<IGlobalObject>>> _globalObjects;
    static inline std::optional<std::vector<engine::Ref<engine::Object>>> _sceneObjects;
};

}  // namespace channel
