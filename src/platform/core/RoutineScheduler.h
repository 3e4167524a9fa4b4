#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace aisle {

class Clock;
class Component;

// Runs the scene's routines: starts them, resumes timed waits in the order they began, resumes
// end-of-frame waits after drawing, and ends them with their owners.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step now, inside this call.
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    int CountOf(const Component& owner) const;

    // Resumes the routines whose timed waits are due this frame.
    void ResumeTimed();
    // Resumes the routines waiting for the end of this frame.
    void ResumeEndOfFrame();

private:
    friend struct Routine::Awaiter;

    enum class State { Free, Running, WaitingTime, WaitingEndOfFrame };

    struct Record {
        Routine::CoroutineHandle coroutine;
        const Component* owner = nullptr;  // identity only, never followed
        std::uint32_t generation = 0;
        State state = State::Free;
        bool stopRequested = false;
        double waitStart = 0.0;
        float waitSeconds = 0.0f;
        long waitFrame = 0;
        std::uint64_t waitOrder = 0;
    };

    void Suspend(std::uint32_t slot, bool endOfFrame, float seconds);
    void Resume(std::uint32_t slot);
    void Free(std::uint32_t slot);
    // Resumes, in the order they began waiting, the routines in the state that are due; those that
    // begin a wait during the pass wait for a later one.
    void ResumeWaiting(State waiting);
    bool IsDue(const Record& record) const;

    const Clock& clock;
    std::vector<Record> records;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t nextGeneration = 1;
    std::uint64_t nextWaitOrder = 1;
};

}  // namespace aisle
