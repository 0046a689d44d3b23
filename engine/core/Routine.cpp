/*
 * Builds the waits that a routine suspends on and manages ownership of its coroutine frame. Each
 * factory fills a RoutineWait; awaiting it stores the wait in the promise, where the scheduler
 * reads it to decide when to resume.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // The exception ends here, so the routine goes on to its final suspend point and counts as
        // finished.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine stopped by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    // Stamped at suspension, so that a frame wait can tell a later frame from the current one.
    wait.suspendedFrame = Time::frameCount();
    handle.promise().wait = std::move(wait);
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::Seconds;
    // The deadline is fixed when this function is called: at time 10, a 2 second wait is due at
    // 12.
    awaiter.wait.resumeAt = Time::time() + seconds;
    return awaiter;
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::RealtimeSeconds;
    awaiter.wait.resumeAt = Time::unscaledTime() + seconds;
    return awaiter;
}

detail::WaitAwaiter NextFrame() {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::Frame;
    return awaiter;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::Until;
    awaiter.wait.until = std::move(predicate);
    return awaiter;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine

namespace engine {

detail::WaitAwaiter WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    // A null operation counts as done, and the captured pointer keeps the operation alive while
    // the routine waits.
    return WaitUntil([operation] { return !operation || operation->isDone; });
}

}  // namespace engine
