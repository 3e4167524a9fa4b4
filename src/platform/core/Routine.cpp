/*
 * Connects a coroutine to the scheduler that runs it: a wait is passed on to the scheduler, an
 * escaping exception is logged, and the frame has one owner at a time.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"

namespace aisle {

void Routine::Awaiter::await_suspend(CoroutineHandle waiting) const {
    promise_type& promise = waiting.promise();
    promise.scheduler->Suspend(promise.slot, endOfFrame, seconds);
}

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the frame goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("A routine stopped on an error: {}", e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::CoroutineHandle Routine::Release() {
    CoroutineHandle released = handle;
    // Cleared so that the destructor does not destroy a frame the caller now owns.
    handle = nullptr;
    return released;
}

}  // namespace aisle
