#pragma once
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Behaviour;

// The behaviours' routines and timed calls, stepped once a frame after the updates.
// A wait never ends in the frame it was asked in, and what starts during a step waits for the next.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The first step runs inside this call. Returns the routine's id, or 0 when nothing started.
    std::uint64_t Start(Behaviour& owner, Routine routine);
    void Stop(Behaviour& owner, std::uint64_t id);
    void StopAll(const Behaviour& owner);
    std::size_t RunningRoutineCount() const;

    void AddCall(Behaviour& owner, const std::string& name, double first, double interval, bool repeat,
                 std::function<void()> call);
    void CancelCalls(const Behaviour& owner, const std::string& name);
    void CancelAllCalls(const Behaviour& owner);
    bool HasCall(const Behaviour& owner, const std::string& name) const;

    // The frame step: resumes the routines whose wait is over, then runs the calls that are due.
    void RunDue();
    // Drops everything without running it; suspended frames are destroyed. For teardown.
    void Clear();

private:
    struct Call {
        std::weak_ptr<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string name;
        double due;
        double interval;
        bool repeat;
        std::int64_t askedFrame;
        std::function<void()> call;
        bool cancelled = false;
    };

    void RunRoutines();
    void RunCalls();
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<Call> calls_;
};
