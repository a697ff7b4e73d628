#pragma once
#include "engine/routine/Routine.h"

#include <memory>

// The localisation service's start-up, which completes on a later frame. A routine waits for it
// with `co_await service.Initialization();`; other code asks IsDone().
class InitializationOperation {
public:
    InitializationOperation() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(Routine::Handle routine) const noexcept {
        // Holds the state, not this handle, so the wait is safe whatever happens to the handle.
        WaitUntil{[state = state_] { return state->done; }}.await_suspend(routine);
    }
    void await_resume() const noexcept {}

private:
    friend class LocalizationService;
    struct State {
        bool done = false;
    };
    void Complete() { state_->done = true; }
    std::shared_ptr<State> state_;
};
