#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AssetDatabase;
class ObjectTemplate;
class PhysicsWorld;
class DestroyWatcher;
class SceneManager;
class TweenManager;
class EventSystem;
class AudioMixer;
class Application;
class VideoBackend;

/// Drawn between the after-frame handlers and the end of the frame; the desktop backend sets one.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(World& world) = 0;
};

struct WorldConfig {
    /// The folder that asset paths are resolved in; empty: $STACKRISE_ASSETS, else ./assets, else the
    /// `assets` folder beside the executable or up to three folders above it, else the assets of
    /// the project the engine was built from.
    std::filesystem::path assetsRoot;
    /// Seconds every clock reads before the first frame: 0 for a fresh start, more to stand for a
    /// session that has already run that long.
    double clockStart = 0;
};

/// Everything that lives in one run of the game: objects, clocks, schedulers, physics, tweens, scenes.
///
/// One frame, in order (Frame):
///  1. A pending scene load is applied: objects not marked to survive are disabled and destroyed, the
///     new scene's objects are created. Queued native text messages are delivered.
///  2. Input is sampled; UI pointer events are routed.
///  3. Start runs for every enabled component on an active object that has not started yet.
///  4. Physics steps: the scaled frame time accumulates; for each whole fixed step every FixedUpdate
///     runs, then collision detection, depenetration, then trigger and contact reports.
///  5. Update.
///  6. Due delayed calls, then routines that resume.
///  7. Tweens advance; their completion callbacks run here.
///  8. LateUpdate.
///  9. Render (desktop backend only).
/// 10. End of frame: objects and components destroyed during the frame are removed; then every
///     change saved during the frame on the installed store (Prefs) is committed in one transaction.
///
/// Handlers may create and destroy objects at any moment: new components take part from the next
/// phase that visits them, removals happen at the end of the frame. Main thread only (the thread that
/// made the world; Frame, Destroy, DestroyImmediate and ClearScene assert it), except
/// Messages().Enqueue.
class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame of `realDeltaSeconds` (capped at Time::maximumDeltaTime).
    void Frame(double realDeltaSeconds);

    const engine::Time& GetTime() const { return time; }
    void SetTimeScale(double scale) { time.timeScale = scale < 0 ? 0 : scale; }

    /// A new active root object (or child of `parent`), with a plain transform.
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    /// A new object whose transform is `transform` (a rect transform, for UI).
    Object& CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    /// Creates a copy of a template; Awake and OnEnable of the active copy run before it returns.
    Object& Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
    Object& Instantiate(const ObjectTemplate& source, Transform* parent, glm::vec3 position,
                        glm::quat rotation);

    /// Removed at the end of this frame (or after `delaySeconds` of scaled time), with its children.
    void Destroy(Object& object, double delaySeconds = 0);
    void Destroy(Component& component);
    /// Removed now. Not for use on an object whose handlers are running further up the stack; asserts
    /// when the frame's Start, Update, LateUpdate or FixedUpdate pass is running a handler of the
    /// object or of one below it (Destroy removes it safely at the end of the frame).
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(Object& object);

    /// First active object with this name (a "/" path walks children), or null.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    /// Components of type T (or derived from it) on live objects, in the order of the objects'
    /// creation and then of the components on each; served from the live components of each kind.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        std::vector<Component*> found = Live(ComponentKind::LookupId<T>(), includeInactive);
        return found.empty() ? nullptr : found.front()->kind->template As<T>(*found.front());
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : Live(ComponentKind::LookupId<T>(), includeInactive))
            out.push_back(c->kind->template As<T>(*c));
        return out;
    }
    /// Components that FindObjectOfType and FindObjectsOfType have looked at so far, for tests of
    /// their cost.
    std::uint64_t LookupVisits() const { return lookupVisits; }
    /// Every live object in creation order.
    std::vector<Object*> Objects() const;
    std::vector<Object*> RootObjects() const;

    /// Component types known to scene files, templates and native messages; the engine's own
    /// components (physics, render, audio, UI) are registered by the constructor.
    TypeRegistry& Types() { return types; }
    engine::Scheduler& Scheduler() { return scheduler; }
    MessageQueue& Messages() { return messages; }
    engine::Input& Input() { return input; }
    PhysicsWorld& Physics() { return *physics; }
    TweenManager& Tweens() { return *tweens; }
    SceneManager& Scenes() { return *scenes; }
    AssetDatabase& Assets() { return *assets; }
    engine::EventSystem& EventSystem() { return *eventSystem; }
    /// The listener volume and the sound backend; they survive scene loads.
    AudioMixer& Audio() { return *audio; }
    /// The running app's info (from the project settings, read on first use) and its way to open URLs.
    engine::Application& Application();
    /// The view's size in pixels; the desktop backend keeps it up to date.
    engine::Screen& Screen() { return screen; }
    const engine::Screen& Screen() const { return screen; }
    void SetRenderer(FrameRenderer* value) { renderer = value; }
    /// Decodes video clips where frames are drawn; null headless (the desktop backend sets one).
    VideoBackend* Video() const { return video; }
    void SetVideo(VideoBackend* value) { video = value; }

    /// The watcher hears of every destroy until it is removed; it must be removed before it goes.
    void AddDestroyWatcher(DestroyWatcher& watcher) { destroyWatchers.push_back(&watcher); }
    void RemoveDestroyWatcher(DestroyWatcher& watcher);

    /// Destroys every object that is not marked to survive scene loads (used by scene loading).
    void ClearScene();

private:
    friend class Object;
    friend class Component;
    friend class Transform;

    Object& Adopt(std::unique_ptr<Object> object, Transform* parent);
    /// Puts a new component among its kind's members and on the lists of the per-frame moments its
    /// type overrides.
    void Enlist(Component& component);
    /// The per-frame lists: Update, LateUpdate, FixedUpdate.
    std::array<std::vector<Component*>*, 3> HandlerLists();
    void QueueStart(Component& component);
    void RunStart();
    void RunFixedSteps();
    template <class Fn>
    void Dispatch(std::vector<Component*>& list, Fn&& fn);
    void MarkDestroy(Object& object);
    /// Live components of the kinds that are lookup `id`, sorted as FindObjectsOfType reports them.
    std::vector<Component*> Live(std::size_t id, bool includeInactive) const;
    /// The kinds of this world that are lookup `id`.
    const std::vector<ComponentKind*>& KindsThatAre(std::size_t id) const;
    void RemovePending();
    void Remove(Object& object);
    void RemoveComponent(Component& component);
    /// Takes a removed component off every list; its memory stays until the caller frees it.
    void Unlist(Component& component);
    /// Drops the removed components' places from the per-frame lists, once per frame.
    void CompactLists();
    void DeliverMessages();
    /// Whether the component that a frame pass is running belongs to `object` or one below it.
    bool DispatchingWithin(const Object& object) const;

    engine::Time time;
    double fixedAccumulator = 0;
    std::vector<std::unique_ptr<Object>> objects;
    // Slots of objects with something destroyed, smallest first; removal visits only these.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> pendingSlots;
    bool objectsHaveHoles = false;
    // Declared before the parts that watch, so that it outlives them.
    std::vector<DestroyWatcher*> destroyWatchers;
    std::uint64_t componentSerial = 0;
    // By lookup id: the kinds that are that type, among the first `kindCount` kinds of the world;
    // `undecided` have had no component to decide from yet.
    struct Coverage {
        std::size_t kindCount = 0;
        std::vector<ComponentKind*> kinds;
        std::vector<ComponentKind*> undecided;
    };
    mutable std::vector<Coverage> coverage;
    mutable std::uint64_t lookupVisits = 0;
    // Components by the moments they override, in creation order; removed ones are nulled and the
    // lists compacted once at the end of the frame, so that a pass in progress keeps its indices.
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    std::vector<Component*> fixedUpdateList;
    std::vector<Ref<Component>> startQueue;
    bool listsHaveHoles = false;
    // The component whose Start, Update, LateUpdate or FixedUpdate runs now, for DestroyImmediate.
    const Component* dispatching = nullptr;
    static constexpr const char* offMainThread = "World: called off the thread that made it";
    engine::MainThread mainThread;
    TypeRegistry types;
    engine::Scheduler scheduler;
    MessageQueue messages;
    engine::Input input;
    std::unique_ptr<AssetDatabase> assets;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<engine::EventSystem> eventSystem;
    std::unique_ptr<AudioMixer> audio;
    std::unique_ptr<engine::Application> application;
    engine::Screen screen;
    FrameRenderer* renderer = nullptr;
    VideoBackend* video = nullptr;
};

}  // namespace engine
