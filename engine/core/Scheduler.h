#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
struct Time;

/// Delayed calls and routines, keyed by their owner so that one call cancels every entry of an owner.
/// Entries whose owner is gone are dropped silently. Main thread only.
class Scheduler {
public:
    enum class State { Waiting, Running, Finished, Aborted };

    /// Calls fn once scaled time reaches `due` (in the routine phase of that frame).
    void Invoke(Tracked& owner, std::string name, double due, std::function<void()> fn);
    void CancelInvoke(const Tracked& owner, std::string_view name);
    void CancelInvoke(const Tracked& owner);
    bool IsInvoking(const Tracked& owner, std::string_view name) const;
    bool IsInvoking(const Tracked& owner) const;

    /// Runs a routine up to its first wait and keeps it if it waits. `object` is the owner's object:
    /// routines stop when it is deactivated or destroyed. Returns 0 for a routine that ended at once.
    RoutineId StartRoutine(Tracked& owner, Object& object, Routine routine, const Time& now);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Tracked& owner);
    void StopRoutinesOf(const Object& object);
    bool IsRunning(RoutineId id) const;
    std::size_t RoutineCount() const;

    /// Phase 6 of the frame: due delayed calls in due order (ties in the order they were made), then
    /// routines whose wait is over, in the order they were started.
    void RunDue(const Time& now);

private:
    struct Call {
        Ref<Tracked> owner;
        std::string name;
        double due;
        std::uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Task {
        RoutineId id;
        Ref<Tracked> owner;
        const Object* object;
        Routine routine;
        std::uint64_t resumeFrame;
        double resumeTime;
        State state = State::Waiting;
    };

    static void Schedule(Task& task, const Time& now);
    void Collect();

    std::vector<Call> calls;
    std::vector<Task> tasks;
    std::uint64_t nextOrder = 0;
    RoutineId nextId = 1;
    bool running = false;
};

}  // namespace engine
