#pragma once

#include <coroutine>
#include <cstdint>

namespace aisle {

class RoutineScheduler;

// Waits this many seconds of scaled game time. Resumes at the first later frame by which the time
// has passed, never in the frame that began the wait, even for 0.
struct WaitSeconds {
    float seconds = 0.0f;
};

// Waits until the current frame has been drawn, then resumes in the same frame.
struct WaitForEndOfFrame {};

// A timed sequence of game logic, written as a coroutine of a component and started with
// Component::StartRoutine:
//
//     Routine Door::Swing() {
//         animator.SetTrigger("Open");
//         co_await WaitSeconds{1.5f};
//         ...
//     }
//
// After every wait the world may have changed: re-resolve handles before using them.
class Routine {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool endOfFrame;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoroutineHandle waiting) const;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        Awaiter await_transform(WaitSeconds wait) const { return {false, wait.seconds}; }
        Awaiter await_transform(WaitForEndOfFrame) const { return {true, 0.0f}; }
    };

    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to a scheduler, which owns it from then on.
    CoroutineHandle Release();

private:
    explicit Routine(CoroutineHandle h) : handle(h) {}
    CoroutineHandle handle;
};

// Names one started routine. Stopping through an ended or stale handle does nothing.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a routine

    bool IsSet() const { return generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace aisle
