#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class ObjectTemplate;
class World;

/// The build list (ProjectSettings "scenes": index 0 the start-up scene, 1 the game scene) and scene
/// loading. Scenes are object-tree files under the assets folder ("Scenes/<name>.json"); a scene not in
/// the build list loads by name. A requested load takes effect at the start of the next frame
/// (ApplyPending): every object not marked to survive scene loads is disabled and destroyed, then the
/// new scene's objects are created (Current() names the new scene while they wake), then the loaded
/// listeners run. A request for a scene that cannot be read gives an error line and changes nothing;
/// a later request replaces an earlier one.
class SceneManager {
public:
    using LoadedListener = std::function<void(const Scene&)>;
    using ListenerId = int;

    explicit SceneManager(World& world);
    ~SceneManager();

    bool LoadScene(int buildIndex);
    /// A name of the build list or a file under Scenes/ ("sample" for Scenes/sample.json).
    bool LoadScene(std::string_view name);
    /// Loads the current scene again.
    bool ReloadScene();

    /// The scene loaded last; an empty name before the first load.
    const Scene& Current() const { return current; }
    bool LoadPending() const { return pending.has_value(); }

    /// Called after each load, once the new scene's objects exist (and have had Awake/OnEnable).
    ListenerId AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(ListenerId id);

    /// Phase 1 of the frame.
    void ApplyPending();

private:
    struct Request {
        Scene scene;
        std::shared_ptr<const ObjectTemplate> objects;
    };
    bool Ask(Scene scene);

    World& world;
    Scene current;
    std::optional<Request> pending;
    std::vector<std::pair<ListenerId, LoadedListener>> listeners;
    ListenerId nextListener = 1;
};

}  // namespace engine
