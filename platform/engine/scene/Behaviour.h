#pragma once
#include "engine/scene/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <unordered_map>

// A component with an enabled switch, routines and timed calls.
class Behaviour : public Component {
public:
    bool IsEnabled() const override { return enabled_; }
    bool enabled() const { return enabled_; }
    // Switching runs OnEnable / OnDisable when the object is active.
    void SetEnabled(bool enabled);

    // The first step runs inside this call. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed calls by name: the name identifies the call for CancelCalls.
    void RegisterCall(const std::string& name, std::function<void()> call);
    void CallLater(const std::string& name, float delay);
    void CallLater(const std::string& name, float delay, std::function<void()> call);
    void CallRepeating(const std::string& name, float first, float interval);
    void CallRepeating(const std::string& name, float first, float interval, std::function<void()> call);
    void CancelCalls(const std::string& name);
    void CancelAllCalls();
    bool IsCalling(const std::string& name) const;

private:
    std::function<void()> RegisteredCall(const std::string& name) const;
    bool enabled_ = true;
    std::unordered_map<std::string, std::function<void()>> calls_;
};
