/*
 * Keeps two lists, delayed calls and suspended routines, and works through both once a frame in
 * RunDue, calls first. Cancelling or stopping only marks an entry; RunDue sweeps marked calls, and
 * Collect erases ended routines. Owners are held as weak handles, so an entry whose owner has died
 * stops matching and is dropped at the next pass. Callbacks and routines may call back into the
 * scheduler, which is why the loops look entries up afresh instead of holding references across
 * such a call.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Clock sums of frame times carry rounding; a call due at 0.05 s must fire on the frame that reads 0.05.
constexpr double kTimeTolerance = 1e-7;

// An exception_ptr can only be read by rethrowing it. It must not be null, so callers test Error()
// first.
void ReportError(const std::exception_ptr& error, std::string_view what) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        Log::Error("{} failed", what);
    }
}

}  // namespace

void Scheduler::Invoke(Tracked& owner, std::string name, double due, std::function<void()> fn) {
    calls.push_back({Ref<Tracked>(owner), std::move(name), due, nextOrder++, std::move(fn)});
}

// A dead owner's handle reads as null and matches nothing, even if a new entity reuses its
// address. Every call with this name is marked, not just the first.
void Scheduler::CancelInvoke(const Tracked& owner, std::string_view name) {
    for (auto& c : calls)
        if (c.owner.Get() == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::CancelInvoke(const Tracked& owner) {
    for (auto& c : calls)
        if (c.owner.Get() == &owner) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Tracked& owner, std::string_view name) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.Get() == &owner && c.name == name;
    });
}

bool Scheduler::IsInvoking(const Tracked& owner) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.Get() == &owner; });
}

void Scheduler::Schedule(Task& task, const Time& now) {
    const RoutineWait& wait = task.routine.Wait();
    // Both limits must be met. At time 2.0 in frame 100, a wait of 0.5 s gives resumeFrame 101 and
    // resumeTime 2.5; a wait of 0 s still costs one frame. NextFrame uses the current time, so it
    // ends even while scaled time stands still.
    task.resumeFrame = now.frameCount + 1;
    task.resumeTime = wait.kind == RoutineWait::Kind::Seconds ? now.time + wait.seconds : now.time;
    task.state = State::Waiting;
}

RoutineId Scheduler::StartRoutine(Tracked& owner, Object& object, Routine routine, const Time& now) {
    routine.Resume();
    // A routine that threw also counts as done, so the error has to be tested before Done() or it
    // would go unreported.
    if (routine.Error()) {
        ReportError(routine.Error(), "Routine of '" + object.Name() + "'");
        return 0;
    }
    // Ids start at 1, which leaves 0 to mean that nothing is left running.
    if (routine.Done()) return 0;
    Task task{nextId++, Ref<Tracked>(owner), &object, std::move(routine), 0, 0};
    Schedule(task, now);
    tasks.push_back(std::move(task));
    return tasks.back().id;
}

void Scheduler::StopRoutine(RoutineId id) {
    for (auto& t : tasks)
        if (t.id == id && t.state != State::Finished) t.state = State::Aborted;
    Collect();
}

void Scheduler::StopRoutines(const Tracked& owner) {
    for (auto& t : tasks)
        if (t.owner.Get() == &owner && t.state != State::Finished) t.state = State::Aborted;
    Collect();
}

// Matches the object instead of the owner, so it stops the routines of all owners started with
// that object.
void Scheduler::StopRoutinesOf(const Object& object) {
    for (auto& t : tasks)
        if (t.object == &object && t.state != State::Finished) t.state = State::Aborted;
    Collect();
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(tasks.begin(), tasks.end(), [&](const Task& t) {
        return t.id == id && (t.state == State::Waiting || t.state == State::Running);
    });
}

std::size_t Scheduler::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(tasks.begin(), tasks.end(), [](const Task& t) {
        return t.state == State::Waiting || t.state == State::Running;
    }));
}

void Scheduler::Collect() {
    // A routine may stop routines while it runs; its own entry must stay until it returns.
    if (running) return;
    std::erase_if(tasks,
                  [](const Task& t) { return t.state == State::Finished || t.state == State::Aborted; });
}

void Scheduler::RunDue(const Time& now) {
    // Calls made while due calls run wait for the next frame, even with a zero delay; a call cancelled
    // by an earlier one does not run.
    std::vector<std::pair<double, std::uint64_t>> due;
    // Collects order numbers, not pointers or indices: a callback may add calls and reallocate the
    // vector. Pairs sort by due time, then by order.
    for (auto& c : calls)
        if (!c.cancelled && c.owner && c.due <= now.time + kTimeTolerance) due.emplace_back(c.due, c.order);
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        std::uint64_t order = entry.second;
        auto it = std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return c.order == order; });
        if (it == calls.end() || it->cancelled || !it->owner) continue;
        // Marked before it runs, so IsInvoking is already false inside the callback, which may
        // invoke the same name again. The function is moved out because its entry can be relocated
        // meanwhile.
        it->cancelled = true;
        auto fn = std::move(it->fn);
        fn();
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled || !c.owner; });

    running = true;
    // The count is fixed here, so routines started during this pass are not visited by it.
    std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks[i].state != State::Waiting) continue;
        if (!tasks[i].owner) {
            tasks[i].state = State::Aborted;
            continue;
        }
        if (now.frameCount < tasks[i].resumeFrame || now.time + kTimeTolerance < tasks[i].resumeTime)
            continue;
        tasks[i].state = State::Running;
        // Resuming may start routines, which can move the vector: work on a stable copy of the handle.
        Routine routine = std::move(tasks[i].routine);
        routine.Resume();
        // Looked up again after Resume, since the vector may have moved and the routine may have
        // stopped itself, leaving its state Aborted.
        Task& task = tasks[i];
        task.routine = std::move(routine);
        if (task.routine.Error()) {
            ReportError(task.routine.Error(), "Routine of '" + task.object->Name() + "'");
            task.state = State::Finished;
        } else if (task.state == State::Aborted || task.routine.Done()) {
            task.state = State::Finished;
        } else {
            Schedule(task, now);
        }
    }
    running = false;
    Collect();
}

}  // namespace engine
