/*
 * Walks the world's objects into an array, adds the scene, the clocks and the stored values, then
 * merges the game's own section into the same top level. StateHash takes the finished document, so
 * the clocks and every object's place feed the fingerprint too.
 */
#include "app/StateDump.h"

#include <fmt/format.h>

#include <cstdint>

#include "app/GameStateDump.h"
#include "app/StoredValues.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

nlohmann::json Vector(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

std::string PathOf(const engine::Transform& t) {
    std::string path = t.Owner().Name();
    // Each step up puts the parent's name in front: "C", then "B/C", then "A/B/C". Siblings that
    // share a name share a path.
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent()) path = p->Owner().Name() + "/" + path;
    return path;
}

nlohmann::json StateDump(engine::World& world, engine::KeyValueStore& store) {
    const engine::Time& time = world.GetTime();
    nlohmann::json objects = nlohmann::json::array();
    for (engine::Object* object : world.Objects()) {
        const engine::Transform& t = object->GetTransform();
        nlohmann::json entry = {{"path", PathOf(t)},
                                {"tag", object->Tag()},
                                {"active", object->ActiveInHierarchy()},
                                {"position", Vector(t.Position())},
                                {"euler", Vector(t.EulerAngles())},
                                {"scale", Vector(t.LocalScale())}};
        // Where a UI object shows: its rectangle on the canvas, lower-left corner and size.
        if (auto* rect = dynamic_cast<const engine::RectTransform*>(&t)) {
            engine::Rect r = rect->CanvasRect();
            entry["rect"] = {r.min.x, r.min.y, r.size.x, r.size.y};
        }
        objects.push_back(std::move(entry));
    }
    const engine::Scene& scene = world.Scenes().Current();
    nlohmann::json state = {{"scene", scene.name},
                            {"sceneIndex", scene.buildIndex},
                            {"frame", time.frameCount},
                            {"t", time.unscaledTime},
                            {"gameTime", time.time},
                            {"timeScale", time.timeScale},
                            {"store", StoredValuesJson(store.Entries())},
                            {"objects", objects}};
    // A top-level key that GameStateDump also returns replaces the one set above.
    state.update(GameStateDump(world));
    return state;
}

std::string StateHash(const nlohmann::json& state) {
    std::uint64_t hash = 14695981039346656037ull;
    // Indent -1 gives text without line breaks. Invalid UTF-8 becomes the replacement character,
    // where the default handler would throw.
    for (unsigned char c : state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {
        hash ^= c;
        // The product wraps modulo 2^64, as the algorithm expects of an unsigned type.
        hash *= 1099511628211ull;
    }
    // Zeros pad it to 16 digits: 0xab reads "00000000000000ab".
    return fmt::format("{:016x}", hash);
}

}  // namespace app
