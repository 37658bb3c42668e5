#include <algorithm>
#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/VideoClip.h"
#include "engine/core/Assert.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"

// The world's parts meet here, above every engine layer: its construction from the parts, and the
// frame that drives them. The rest of World (objects, components, removal) is engine/core's.
namespace engine {

namespace {

constexpr double kStepTolerance = 1e-9;

// The game started from another folder than the project's still finds its assets: beside the
// binary (an installed layout, or a build tree inside the project), else in the project it was
// built from.
std::filesystem::path DefaultAssetsRoot() {
    if (const char* env = std::getenv("STACKRISE_ASSETS"); env && *env) return env;
    const std::filesystem::path local = "assets";
    auto holdsAssets = [](const std::filesystem::path& folder) {
        std::error_code missing;
        return std::filesystem::is_regular_file(folder / "ProjectSettings.json", missing);
    };
    if (holdsAssets(local)) return local;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; !error && up <= 3 && !folder.empty(); ++up, folder = folder.parent_path())
        if (holdsAssets(folder / "assets")) return folder / "assets";
#ifdef STACKRISE_SOURCE_ASSETS
    if (holdsAssets(STACKRISE_SOURCE_ASSETS)) return STACKRISE_SOURCE_ASSETS;
#endif
    return local;
}

}  // namespace

World::World(WorldConfig config)
    : assets(std::make_unique<AssetDatabase>(
          config.assetsRoot.empty() ? DefaultAssetsRoot() : config.assetsRoot, types)),
      physics(std::make_unique<PhysicsWorld>(*this)),
      tweens(std::make_unique<TweenManager>(*this)),
      scenes(std::make_unique<SceneManager>(*this)),
      eventSystem(std::make_unique<engine::EventSystem>(*this)),
      audio(std::make_unique<AudioMixer>()) {
    RegisterPhysicsTypes(assets->Reflection());
    RegisterRenderTypes(assets->Reflection());
    RegisterRenderAssets(*assets);
    RegisterAudioTypes(assets->Reflection());
    RegisterVideoClips(*assets);
    RegisterUiTypes(assets->Reflection());
    time.time = time.unscaledTime = time.fixedTime = config.clockStart;
}

engine::Application& World::Application() {
    if (!application) {
        const ProjectSettings& settings = assets->Settings();
        application = std::make_unique<engine::Application>(ApplicationInfo{
            settings.productName, settings.companyName, settings.version, settings.packageId});
    }
    return *application;
}

World::~World() {
    // Handlers of the last objects still see a complete world.
    for (auto& o : objects)
        if (o && !o->transform->Parent()) MarkDestroy(*o);
    RemovePending();
    objects.clear();
}

template <class Fn>
void World::Dispatch(std::vector<Component*>& list, Fn&& fn) {
    // Indices, not iterators: handlers may add components while this runs.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->live || !c->started || c->destroyPending) continue;
        DispatchScope running(dispatching, *c);
        fn(*c);
    }
}

void World::RunFixedSteps() {
    fixedAccumulator += time.deltaTime;
    while (fixedAccumulator + kStepTolerance >= Time::fixedDeltaTime) {
        fixedAccumulator -= Time::fixedDeltaTime;
        time.fixedTime += Time::fixedDeltaTime;
        time.inFixedStep = true;
        Dispatch(fixedUpdateList, [](Component& c) { c.FixedUpdate(); });
        physics->Step();
        time.inFixedStep = false;
    }
}

void World::Frame(double realDeltaSeconds) {
    ENGINE_ASSERT(mainThread.IsCurrent(), offMainThread);
    // Everything the frame saves lands in one commit at its very end, after the removals.
    Prefs::Frame saves;
    double dt = std::clamp(realDeltaSeconds, 0.0, Time::maximumDeltaTime);
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    time.unscaledTime += dt;
    time.deltaTime = dt * time.timeScale;
    time.time += time.deltaTime;

    scenes->ApplyPending();
    DeliverMessages();
    input.Sample();
    eventSystem->Process(input);
    RunStart();
    RunFixedSteps();
    Dispatch(updateList, [](Component& c) { c.Update(); });
    scheduler.RunDue(time);
    tweens->Advance(time.deltaTime, time.unscaledDeltaTime);
    Dispatch(lateUpdateList, [](Component& c) { c.LateUpdate(); });
    if (renderer) renderer->Render(*this);
    RemovePending();
}

}  // namespace engine
