#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

/// What a suspended routine waits for; the scheduler turns it into a due frame or time.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds };
    Kind kind = Kind::None;
    double seconds = 0;
};

/// A routine: a coroutine that waits one frame (`co_await NextFrame{}`) or scaled seconds
/// (`co_await WaitForSeconds{0.5f}`) and resumes in the frame's routine phase. Calling the coroutine
/// function only creates it; Component::StartRoutine runs it at once up to its first wait.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Done() const { return !handle || handle.done(); }
    /// Resumes the routine up to its next wait.
    void Resume() {
        if (!Done()) handle.resume();
    }
    const RoutineWait& Wait() const { return handle.promise().wait; }
    std::exception_ptr Error() const { return handle ? handle.promise().error : nullptr; }

private:
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

/// Waits until the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::NextFrame, 0};
    }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled time, and at least until the next frame.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
