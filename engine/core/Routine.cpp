/*
 * Runs coroutines cooperatively: Start takes over the frame, runs it to its first wait and keeps
 * its state in a list that ResumeReady walks. Each co_await goes through an await_transform
 * overload that builds a RoutineWait; on suspension the awaiter stores it in the routine's state,
 * where IsReady tests it on later passes. Ending, stopping and exceptions lead to Finish, which
 * destroys the frame but leaves the entry listed until Compact.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return state_ && !state_->finished;
}

// Only a routine that was never started still holds its frame here; Release leaves the handle
// null.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// After this returns the coroutine reaches its final suspend, so Resume finishes it like a normal
// end and a waiting parent carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

namespace {
// Frame durations such as 1/60 do not add up exactly; a wait of one second must end on frame 60.
constexpr double kTimeTolerance = 1e-9;

RoutineWait TimedWait(RoutineWait::Kind kind, double now, float seconds) {
    RoutineWait wait;
    wait.kind = kind;
    // IsReady demands a later frame than this one, so even a wait of 0 seconds gives up the
    // current frame.
    wait.frame = Time::Internal().CurrentFrame();
    wait.until = now + seconds;
    return wait;
}
}  // namespace

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return {this, TimedWait(RoutineWait::Kind::GameTime, Time::Internal().gameTime, w.seconds)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return {this, TimedWait(RoutineWait::Kind::RealTime, Time::Internal().realTime, w.seconds)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(w.condition);
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::While;
    wait.condition = std::move(w.condition);
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frame;
    wait.frame = Time::Internal().CurrentFrame();
    return {this, std::move(wait)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const AsyncOperation& operation) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Async;
    wait.operation = operation.GetState();
    return {this, std::move(wait), operation.IsDone()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& routine) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = routine.GetState();
    // The link is weak, so a child does not keep its parent alive. It holds one waiter: a second
    // one replaces the first, which then resumes through the IsReady check in ResumeReady instead.
    if (routine.IsRunning()) wait.routine->waiter = state->weak_from_this();
    return {this, std::move(wait), !routine.IsRunning()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& routine) {
    // Start runs the child up to its first wait. If it ends there, the handle is no longer running
    // and the parent continues without suspending.
    RoutineHandle child = Engine::Current().Routines().Start(state->owner, std::move(routine));
    return await_transform(child);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_)
        if (!state->finished) Finish(*state);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    Routine::Handle handle = routine.Release();
    if (!handle) return RoutineHandle(state);
    handle.promise().state = state.get();
    state->handle = handle;
    state->owner = owner;
    // Listed before its first run, so a StopAll made from inside the routine finds it.
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    const auto& state = handle.GetState();
    if (!state || state->finished) return;
    if (state->running) {
        // It is stopping itself: the frame is torn down once it suspends.
        state->finished = true;
        return;
    }
    // A routine stopped from outside does not wake its parent here; the parent resumes once
    // ResumeReady sees this one finished.
    Finish(*state);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.owner != owner || state.finished) continue;
        if (state.running) {
            // As in Stop, a running frame cannot be destroyed under itself; Resume finishes it
            // after it suspends.
            state.finished = true;
        } else {
            Finish(state);
        }
    }
}

bool RoutineScheduler::IsReady(const RoutineWait& wait) const {
    const Time::Clock& clock = Time::Internal();
    switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            return clock.frameCount > wait.frame;
        case RoutineWait::Kind::GameTime:
            // A 0.5 second wait begun at game time 2.0 has until = 2.5 and ends on the first later
            // frame whose time reaches that, within the tolerance.
            return clock.frameCount > wait.frame && clock.gameTime + kTimeTolerance >= wait.until;
        case RoutineWait::Kind::RealTime:
            return clock.frameCount > wait.frame && clock.realTime + kTimeTolerance >= wait.until;
        case RoutineWait::Kind::Until:
            return wait.condition();
        case RoutineWait::Kind::While:
            return !wait.condition();
        case RoutineWait::Kind::Async:
            return wait.operation->done;
        case RoutineWait::Kind::Routine:
            return !wait.routine || wait.routine->finished;
    }
    return true;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    // Drops the old condition, operation or child before running; the next co_await that suspends
    // stores a new wait.
    state.wait = RoutineWait{};
    state.handle.resume();
    state.running = false;
    // Suspended at another wait, so it stays listed. A routine that stopped itself falls through
    // to Finish though its coroutine is not done.
    if (!state.finished && !state.handle.done()) return;
    Finish(state);
    // A parent waiting on this routine carries on in the same frame, as if the call had returned.
    std::shared_ptr<RoutineState> waiter = state.waiter.lock();
    // The parent may since have been stopped or moved to another wait, and it is still running
    // when the child ends inside Start; resuming it then would be wrong.
    if (waiter && !waiter->finished && !waiter->running && waiter->wait.kind == RoutineWait::Kind::Routine &&
        waiter->wait.routine.get() == &state)
        Resume(*waiter);
}

void RoutineScheduler::Finish(RoutineState& state) {
    state.finished = true;
    if (state.handle) {
        // Cleared before destroy, so destructors in the frame that call back into Stop or Finish
        // cannot destroy it twice.
        auto handle = state.handle;
        state.handle = nullptr;
        handle.destroy();
    }
}

void RoutineScheduler::ResumeReady() {
    // Routines started during this pass have already run to their first wait, so they are first
    // checked in the next pass.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // Hold a reference: the routine may start others and grow the list while it runs.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->finished || state->running) continue;
        if (IsReady(state->wait)) Resume(*state);
    }
    // Entries are erased only after the loop, which keeps its indices valid while routines stop
    // each other.
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
