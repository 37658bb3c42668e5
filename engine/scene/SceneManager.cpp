/*
 * Splits a scene load into a request and its later application. The load calls build a Scene and
 * hand it to Ask, which reads the object template at once and parks both in `pending`;
 * ApplyPending then clears the world and creates the objects from that template. Since reading
 * comes first, a request that fails leaves the running scene and an earlier pending request as
 * they were.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The part after the last slash: "Scenes/game" gives "game", and a path without a slash comes back
// whole.
std::string NameOf(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

SceneManager::SceneManager(World& w) : world(w) {}

SceneManager::~SceneManager() = default;

bool SceneManager::LoadScene(int buildIndex) {
    const auto& scenes = world.Assets().Settings().scenes;
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= scenes.size()) {
        Log::Error("Scene {} not loaded: the build list has {} scenes", buildIndex, scenes.size());
        return false;
    }
    const std::string& path = scenes[static_cast<std::size_t>(buildIndex)];
    return Ask({NameOf(path), path, buildIndex});
}

bool SceneManager::LoadScene(std::string_view name) {
    const auto& scenes = world.Assets().Settings().scenes;
    // Going through the index keeps the scene's build index; when two entries share a file name,
    // the first one wins.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (NameOf(scenes[i]) == name || scenes[i] == name) return LoadScene(static_cast<int>(i));
    return Ask({NameOf(name), "Scenes/" + std::string(name), -1});
}

bool SceneManager::ReloadScene() {
    if (current.path.empty()) {
        Log::Error("Scene not reloaded: no scene has been loaded");
        return false;
    }
    return Ask(current);
}

bool SceneManager::Ask(Scene scene) {
    auto objects = world.Assets().Load<const ObjectTemplate>(scene.path);
    if (!objects) {
        Log::Error("Scene '{}' not loaded: it cannot be read; the current scene stays", scene.name);
        return false;
    }
    pending = Request{std::move(scene), std::move(objects)};
    return true;
}

SceneManager::ListenerId SceneManager::AddLoadedListener(LoadedListener listener) {
    listeners.emplace_back(nextListener, std::move(listener));
    return nextListener++;
}

void SceneManager::RemoveLoadedListener(ListenerId id) {
    std::erase_if(listeners, [id](auto& entry) { return entry.first == id; });
}

void SceneManager::ApplyPending() {
    if (!pending) return;
    // Taken out and reset before any object is disabled or woken, so a load requested from that
    // code stays in `pending` for the next call instead of being cleared here.
    Request request = std::move(*pending);
    pending.reset();
    world.ClearScene();
    // The new scene is current while its objects wake.
    current = std::move(request.scene);
    InstantiateAll(world, *request.objects, nullptr);
    // A listener may add or remove listeners.
    auto calls = listeners;
    // Runs over the copy: a listener added meanwhile is first called at the next load, and one
    // removed meanwhile still gets this call.
    for (auto& [id, listener] : calls) listener(current);
}

}  // namespace engine
