#include "services/ZS_MainThreadDispatcher.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace services {

namespace {

/// Suspends with the wait of the routine being driven.
struct SameWait {
    engine::RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

/// Drives `inner`, handing an error of its first step to `firstError` instead of the scheduler, so
/// that the pass that started it can stop.
engine::Routine ReportingFirstStep(engine::Routine inner, std::shared_ptr<std::exception_ptr> firstError) {
    inner.Resume();
    if (inner.Error()) {
        *firstError = inner.Error();
        co_return;
    }
    while (!inner.Done()) {
        co_await SameWait{inner.Wait()};
        inner.Resume();
        if (inner.Error()) std::rethrow_exception(inner.Error());
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

std::recursive_mutex& ZS_MainThreadDispatcher::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<ZS_MainThreadDispatcher::Entry>& ZS_MainThreadDispatcher::Queue() {
    static std::deque<Entry> queue;
    return queue;
}

ZS_MainThreadDispatcher* ZS_MainThreadDispatcher::Instance(engine::World& world) {
    std::lock_guard lock(Lock());
    if (!_instance) _instance = world.FindObjectOfType<ZS_MainThreadDispatcher>();
    return _instance.Get();
}

bool ZS_MainThreadDispatcher::Exists() {
    std::lock_guard lock(Lock());
    return static_cast<bool>(_instance);
}

std::size_t ZS_MainThreadDispatcher::QueuedCount() {
    std::lock_guard lock(Lock());
    return Queue().size();
}

void ZS_MainThreadDispatcher::Enqueue(engine::Routine routine) {
    std::lock_guard lock(Lock());
    Queue().push_back({engine::Ref<ZS_MainThreadDispatcher>(this), std::move(routine)});
}

void ZS_MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

engine::Routine ZS_MainThreadDispatcher::ActionWrapper(std::function<void()> a) {
    if (a) a();
    co_await engine::NextFrame{};
}

void ZS_MainThreadDispatcher::Awake() {
    std::lock_guard lock(Lock());
    if (!_instance) _instance = this;
}

void ZS_MainThreadDispatcher::OnDestroy() {
    std::lock_guard lock(Lock());
    if (_instance == this) _instance.Reset();
}

void ZS_MainThreadDispatcher::Update() {
    std::lock_guard lock(Lock());
    auto& queue = Queue();
    while (!queue.empty()) {
        Entry entry = std::move(queue.front());
        queue.pop_front();
        // An entry can outlive the dispatcher it was queued on (a scene load removed it) or find it
        // inactive; this dispatcher runs it then, so that the work is not lost.
        ZS_MainThreadDispatcher* target = entry.dispatcher.Get();
        if (!target || !target->IsActiveAndEnabled()) target = this;
        auto error = std::make_shared<std::exception_ptr>();
        target->StartRoutine(ReportingFirstStep(std::move(entry.routine), error));
        if (*error) {
            engine::Log::Error("A main-thread action failed: {}; {} queued action(s) wait for the next frame",
                               Describe(*error), queue.size());
            return;
        }
    }
}

}  // namespace services
