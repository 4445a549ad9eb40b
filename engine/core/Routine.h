#pragma once
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;
struct RoutineState;

// Waits a routine can co_await.
struct WaitForSeconds {
    float seconds;  // game time: stands still while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds;  // real (unscaled) time
};
struct WaitUntil {
    std::function<bool()> condition;  // checked once a frame, after the frame updates
};
struct WaitWhile {
    std::function<bool()> condition;
};
struct NextFrame {};

// A handle to a started routine: to stop it, or to co_await its end from another routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<RoutineState>& GetState() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

// A timed routine: a C++20 coroutine owned by a component, resumed by the engine between frame
// updates and late updates. It stops when its owner is deactivated or destroyed.
//     Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//     StartRoutine(Blink());
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Until, While, Async, Routine };
    Kind kind = Kind::Frame;
    long long frame = 0;  // frame in which the wait began; time and frame waits end on a later frame
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation::State> operation;
    std::shared_ptr<RoutineState> routine;
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    RoutineWait wait;
    bool running = false;
    bool finished = false;               // ran to its end or was stopped
    std::weak_ptr<RoutineState> waiter;  // a routine that co_awaits this one; resumed the moment it ends
};

struct Routine::promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
        promise_type* promise;
        RoutineWait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) { promise->state->wait = std::move(wait); }
        void await_resume() const noexcept {}
    };

    Awaiter await_transform(WaitForSeconds wait);
    Awaiter await_transform(WaitForSecondsRealtime wait);
    Awaiter await_transform(WaitUntil wait);
    Awaiter await_transform(WaitWhile wait);
    Awaiter await_transform(NextFrame wait);
    Awaiter await_transform(const AsyncOperation& operation);
    Awaiter await_transform(const RoutineHandle& routine);
    // Starts the nested routine with the same owner at once and waits for its end.
    Awaiter await_transform(Routine&& routine);
};

// Runs every started routine. One per engine.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. `owner` may be null for engine-level routines.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over (the "routines" phase of the frame).
    void ResumeReady();
    size_t RunningCount() const;

  private:
    bool IsReady(const RoutineWait& wait) const;
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
