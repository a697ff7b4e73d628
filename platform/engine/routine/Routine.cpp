/*
 * Passes control between nested coroutines and records in their shared RoutineState what the
 * routine waits for. Awaiting a child lends it the parent's state and runs it at once; its final
 * suspend jumps back to the parent or, at the outermost level, marks the routine done. The wait
 * types only note their request and suspend; whoever steps the state resumes it.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineState.h"
#include "engine/base/Time.h"

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    RoutineState* state = promise.state;
    // After a failure the parent is not resumed, so an exception in a child ends the whole chain
    // and cannot be caught around the co_await.
    if (promise.continuation && state && !state->failed) {
        state->current = promise.continuation;
        return promise.continuation;
    }
    if (state) state->done = true;
    // The noop handle gives control back to whoever called resume().
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // The scheduler logs it at the boundary once the step has unwound.
    if (state) {
        state->failed = true;
        state->error = std::current_exception();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->current = handle_;
    return handle_;
}

namespace {
void Ask(Routine::Handle h, RoutineState::Wait wait) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    state->current = h;
    state->wait = wait;
    state->askedFrame = Time::frameCount;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Ask(h, RoutineState::Wait::Seconds);
    if (auto* state = h.promise().state) state->wakeTime = Time::PreciseTime() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Ask(h, RoutineState::Wait::Frame); }

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    Ask(h, RoutineState::Wait::Until);
    if (auto* state = h.promise().state) state->condition = condition;
}
