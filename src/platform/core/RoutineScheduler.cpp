/*
 * Keeps started coroutines in a table of reusable slots and resumes them in passes. Start takes
 * over a coroutine and runs it to its first wait; that wait calls back into Suspend, which records
 * when it began, and a later ResumeTimed or ResumeEndOfFrame continues it. A handle pairs a slot
 * with a generation, so a handle kept past its routine's end does not match the slot's next user.
 * Resuming can grow the table, so references into it must be taken afresh afterwards.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace aisle {
namespace {

// Frame times are floats; without a little slack, 50 steps of 0.02 s would fall short of 1 s.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (Record& record : records) {
        if (record.coroutine) {
            record.coroutine.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records.size());
        records.emplace_back();
    }
    Record& record = records[slot];
    record.coroutine = routine.Release();
    record.owner = &owner;
    record.generation = nextGeneration++;
    record.stopRequested = false;
    // Set before the first Resume: the body has not begun yet, and its first co_await reaches
    // Suspend through these two fields.
    record.coroutine.promise().scheduler = this;
    record.coroutine.promise().slot = slot;
    const RoutineHandle handle{slot, record.generation};
    // The routine may finish inside this call and free its slot, so the handle is built beforehand
    // and `record` is not used after it. The handle returned then names a routine that has already
    // ended.
    Resume(slot);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Record& record = records[handle.slot];
    if (record.state == State::Running) {
        // It is stopping itself (or its caller is inside it): end it at its next wait.
        record.stopRequested = true;
    } else {
        Free(handle.slot);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Goes by index and reads the size again each time, because freeing a routine runs its local
    // destructors, which may change the table.
    for (std::uint32_t slot = 0; slot < records.size(); ++slot) {
        if (records[slot].state != State::Free && records[slot].owner == &owner) {
            Stop({slot, records[slot].generation});
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.IsSet() && handle.slot < records.size() &&
           records[handle.slot].generation == handle.generation &&
           records[handle.slot].state != State::Free && !records[handle.slot].stopRequested;
}

int RoutineScheduler::CountOf(const Component& owner) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const Record& r) {
        return r.state != State::Free && !r.stopRequested && r.owner == &owner;
    }));
}

// Runs inside the coroutine's own resume, so the state has already left Running when control
// returns to Resume.
void RoutineScheduler::Suspend(std::uint32_t slot, bool endOfFrame, float seconds) {
    Record& record = records[slot];
    record.state = endOfFrame ? State::WaitingEndOfFrame : State::WaitingTime;
    record.waitStart = clock.Time();
    record.waitSeconds = seconds;
    record.waitFrame = clock.FrameCount();
    record.waitOrder = nextWaitOrder++;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    records[slot].state = State::Running;
    Routine::CoroutineHandle coroutine = records[slot].coroutine;
    coroutine.resume();
    // The routine may have started others, so the table may have moved.
    Record& record = records[slot];
    // A routine is done after returning or after an exception was logged. A stop asked for while
    // it ran takes effect here, once it has suspended and can be destroyed.
    if (coroutine.done() || record.stopRequested) {
        Free(slot);
    }
}

void RoutineScheduler::Free(std::uint32_t slot) {
    Record& record = records[slot];
    Routine::CoroutineHandle coroutine = record.coroutine;
    // The slot is cleared before the coroutine is destroyed, so a local destructor that stops this
    // same routine finds nothing to stop, and one that starts a routine may reuse the slot.
    record = Record{};
    freeSlots.push_back(slot);
    if (coroutine) {
        // Destroying runs the routine's local destructors, which may stop other routines.
        coroutine.destroy();
    }
}

bool RoutineScheduler::IsDue(const Record& record) const {
    if (record.state == State::WaitingEndOfFrame) {
        return true;
    }
    // A wait of 0 begun in frame 10 passes the time test at once, but the frame test holds it
    // until frame 11.
    return clock.FrameCount() > record.waitFrame &&
           clock.Time() - record.waitStart + kWaitTolerance >= record.waitSeconds;
}

void RoutineScheduler::ResumeWaiting(State waiting) {
    struct Due {
        std::uint64_t order;
        RoutineHandle handle;
    };
    std::vector<Due> ready;
    for (std::uint32_t slot = 0; slot < records.size(); ++slot) {
        const Record& record = records[slot];
        if (record.state == waiting && IsDue(record)) {
            ready.push_back({record.waitOrder, {slot, record.generation}});
        }
    }
    // Slots are reused, so table order says nothing about which wait began first.
    std::sort(ready.begin(), ready.end(),
              [](const Due& a, const Due& b) { return a.order < b.order; });
    for (const Due& entry : ready) {
        // An earlier routine in this pass may have stopped this one, or it may have been freed
        // and its slot reused.
        if (IsRunning(entry.handle) && records[entry.handle.slot].state == waiting &&
            records[entry.handle.slot].waitOrder == entry.order) {
            Resume(entry.handle.slot);
        }
    }
}

void RoutineScheduler::ResumeTimed() {
    ResumeWaiting(State::WaitingTime);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWaiting(State::WaitingEndOfFrame);
}

}  // namespace aisle
