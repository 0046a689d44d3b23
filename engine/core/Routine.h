#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// What a suspended routine waits for before its next segment.
struct RoutineWait {
    enum class Kind { None, Seconds, RealtimeSeconds, Frame, Until } kind = Kind::None;
    float resumeAt = 0;           // scaled or unscaled time, by kind
    long suspendedFrame = 0;      // a frame wait resumes on a later frame
    std::function<bool()> until;  // predicate of an Until wait
};

// A cooperative routine (a C++20 coroutine returning Routine). Write routines as member functions or free
// functions taking their arguments by value: a coroutine lambda's captures do not live in its frame.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame to the scheduler.
    std::coroutine_handle<promise_type> Release() {
        auto handle = handle_;
        handle_ = {};
        return handle;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// Identifies a running routine for StopRoutine; zero is no routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// Common awaiter: records the wait in the promise and suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of scaled game time.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Waits the given seconds of unscaled time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes on the first frame the predicate is true (checked once a frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace engine

namespace engine {

// Something that finishes later (a download, a load); routines wait for it with WaitFor.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

// Resumes on the first frame the operation is done.
detail::WaitAwaiter WaitFor(std::shared_ptr<const AsyncOperation> operation);

}  // namespace engine
