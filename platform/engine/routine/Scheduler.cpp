/*
 * Runs coroutines and delayed calls for behaviours against game time and the frame counter. Start
 * steps a routine once immediately; after that RunDue resumes it when its recorded wait is over,
 * and Resume passes it to Finish once it has ended, failed or been stopped. Stopped routines and
 * cancelled calls stay listed until the end of a pass, because callbacks may start, stop or cancel
 * while the lists are walked by index.
 */
#include "engine/routine/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {
// Game time is accumulated in double from float steps; this absorbs the rounding of a due time.
constexpr double kTimeSlack = 1e-6;

// A due time of 10.5 is met at 10.4999995, which the slack lifts to 10.5000005; the frame test
// holds even a zero wait back until a later frame.
bool Due(double due, std::int64_t askedFrame) {
    return Time::frameCount > askedFrame && Time::PreciseTime() + kTimeSlack >= due;
}
}  // namespace

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& state : routines_)
        if (state->top && !state->running) state->top.destroy();
    routines_.clear();
    calls_.clear();
}

// ---- routines -----------------------------------------------------------------------------

std::uint64_t Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.IsDestroyed()) {
        Log::Warning("Routine not started: \"" + owner.gameObject().name() + "\" is inactive");
        return 0;
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->top = handle;
    state->current = handle;
    // The state is on the heap, so this pointer survives growth of routines_ when the first step
    // starts further routines.
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    // The first step runs now, inside the starting call.
    Resume(*raw);
    // Readable even if the routine ended in its first step: Finish frees the frame, but the entry
    // stays until the sweep in RunRoutines.
    return raw->id;
}

void Scheduler::Resume(RoutineState& state) {
    // Reset before the step, so that only a wait asked for during it remains.
    state.wait = RoutineState::Wait::None;
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.failed) {
        auto owner = state.owner.lock();
        ExceptionBoundary::Report(owner.get(), "routine", state.error);
        state.error = nullptr;
        state.done = true;
    }
    if (state.done || state.stopped) Finish(state);
}

void Scheduler::Finish(RoutineState& state) {
    state.done = true;
    if (state.running) return;  // its frame is freed once the running step has suspended
    if (state.top) {
        // Awaited Routines held in an outer frame are destroyed with it, so freeing the outermost
        // frame frees the nested ones too.
        state.top.destroy();
        state.top = {};
    }
    state.current = {};
}

// An id counts only together with its own owner, and 0 matches nothing because ids begin at 1.
void Scheduler::Stop(Behaviour& owner, std::uint64_t id) {
    for (auto& s : routines_)
        if (s->id == id && s->owner.lock().get() == &owner && !s->done) {
            s->stopped = true;
            Finish(*s);
        }
}

void Scheduler::StopAll(const Behaviour& owner) {
    for (auto& s : routines_) {
        auto o = s->owner.lock();
        if (o.get() == &owner && !s->done) {
            s->stopped = true;
            Finish(*s);
        }
    }
}

std::size_t Scheduler::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done && !s->stopped; }));
}

// ---- timed calls --------------------------------------------------------------------------

void Scheduler::AddCall(Behaviour& owner, const std::string& name, double first, double interval, bool repeat,
                        std::function<void()> call) {
    Call c;
    c.owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
    // Compared by address and never dereferenced, so cancelling and looking up need not lock the
    // weak pointer.
    c.ownerKey = &owner;
    c.name = name;
    c.due = Time::PreciseTime() + first;
    c.interval = interval;
    c.repeat = repeat;
    c.askedFrame = Time::frameCount;
    c.call = std::move(call);
    calls_.push_back(std::move(c));
}

void Scheduler::CancelCalls(const Behaviour& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::CancelAllCalls(const Behaviour& owner) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner) c.cancelled = true;
}

bool Scheduler::HasCall(const Behaviour& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.ownerKey == &owner && c.name == name; });
}

// ---- frame step ---------------------------------------------------------------------------

void Scheduler::RunDue() {
    RunRoutines();
    RunCalls();
}

void Scheduler::RunRoutines() {
    // Routines started during the pass have already had their first step and are left for the next
    // one.
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount && i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.done || state.stopped) continue;
        bool ready = false;
        switch (state.wait) {
            case RoutineState::Wait::Seconds: ready = Due(state.wakeTime, state.askedFrame); break;
            case RoutineState::Wait::Frame: ready = Time::frameCount > state.askedFrame; break;
            case RoutineState::Wait::Until:
                if (Time::frameCount > state.askedFrame) {
                    auto owner = state.owner.lock();
                    // Only a true result sets ready, so a condition that throws does not resume
                    // the routine; an empty one counts as met.
                    ExceptionBoundary::Run(owner.get(), "routine condition",
                                           [&] { ready = !state.condition || state.condition(); });
                }
                break;
            case RoutineState::Wait::None: ready = true; break;
        }
        if (ready) Resume(state);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) {
        if (!(s->done || s->stopped) || s->running) return false;
        if (s->top) s->top.destroy();
        return true;
    });
}

void Scheduler::RunCalls() {
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount && i < calls_.size(); ++i) {
        if (calls_[i].cancelled || !Due(calls_[i].due, calls_[i].askedFrame)) continue;
        auto owner = calls_[i].owner.lock();
        if (!owner || owner->IsDestroyed()) {
            calls_[i].cancelled = true;
            continue;
        }
        // Copied because the call may add others, and growing calls_ would move the entry while it
        // runs.
        auto call = calls_[i].call;
        if (calls_[i].repeat) {
            // Counting from the due time, not from now, keeps the rhythm: due at 1.0 with an
            // interval of 0.5 and run at 1.03, it is next due at 1.5, not 1.53.
            calls_[i].due += calls_[i].interval;
            calls_[i].askedFrame = Time::frameCount;
        } else {
            // Marked before the call runs, so HasCall no longer counts it and the call can
            // schedule its own name anew.
            calls_[i].cancelled = true;
        }
        ExceptionBoundary::Run(owner.get(), ("call " + calls_[i].name).c_str(), [&] {
            if (call) call();
        });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}
