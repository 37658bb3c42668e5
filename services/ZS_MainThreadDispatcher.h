#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class World;
}

namespace services {

/// Runs work that arrives on other threads (ad network events, fetched configuration) on the main
/// thread. The queue is class-wide and outlives dispatchers; each scene that needs it holds its own
/// dispatcher, which registers itself when created if none is registered.
///
/// Each frame, the dispatcher's Update takes the queue's lock and runs every queued entry in order:
/// an entry starts its routine, whose first step runs at once. An entry queued on the main thread by
/// a running entry runs in the same pass (the lock is re-entrant); another thread waits for the lock,
/// so its entry runs in the next frame. An entry whose first step throws ends the pass: the error is
/// logged and the entries behind it stay queued for the next frame.
class ZS_MainThreadDispatcher : public engine::Component {
public:
    /// The registered dispatcher; when none is, the first active one in `world` is looked up and
    /// registered (null if there is none). The lookup is main-thread work: register a dispatcher
    /// before other threads enqueue.
    static ZS_MainThreadDispatcher* Instance(engine::World& world);
    static bool Exists();
    /// Entries waiting for a pass.
    static std::size_t QueuedCount();

    /// Any thread. Queues a routine to be started on this dispatcher.
    void Enqueue(engine::Routine routine);
    /// Any thread. Queues an action, run as a routine that calls it and then waits one frame.
    void Enqueue(std::function<void()> action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<ZS_MainThreadDispatcher> dispatcher;
        engine::Routine routine;
    };

    static engine::Routine ActionWrapper(std::function<void()> a);
    static std::recursive_mutex& Lock();
    static std::deque<Entry>& Queue();

    static inline engine::Ref<ZS_MainThreadDispatcher> _instance;
};

}  // namespace services
