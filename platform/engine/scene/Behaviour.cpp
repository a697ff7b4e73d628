/*
 * Hands a component's enabled switch, routines and timed calls to the current World and its
 * scheduler, passing the component itself along with each request. The only state kept here is the
 * enabled flag and a table of callbacks by name. A call started by name alone is looked up in that
 * table, so it must be registered first; the overloads that take a callback skip the table.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the world is told, so code run by that notification already reads the new
    // value.
    enabled_ = enabled;
    World::Current().EnabledChanged(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return {World::Current().scheduler().Start(*this, std::move(routine))};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) World::Current().scheduler().Stop(*this, handle.id);
}

void Behaviour::StopAllRoutines() { World::Current().scheduler().StopAll(*this); }

// Registering a name again replaces its callback. Calls already scheduled are unaffected, because
// RegisteredCall returns a copy.
void Behaviour::RegisterCall(const std::string& name, std::function<void()> call) { calls_[name] = std::move(call); }

std::function<void()> Behaviour::RegisteredCall(const std::string& name) const {
    auto it = calls_.find(name);
    if (it == calls_.end()) {
        Log::Error("No call named \"" + name + "\" on \"" + gameObject().name() + "\" " + TypeName());
        return {};
    }
    return it->second;
}

void Behaviour::CallLater(const std::string& name, float delay) {
    // An unknown name gives an empty function, which tests false, so nothing is scheduled.
    if (auto call = RegisteredCall(name)) CallLater(name, delay, std::move(call));
}

void Behaviour::CallLater(const std::string& name, float delay, std::function<void()> call) {
    World::Current().scheduler().AddCall(*this, name, delay, 0, false, std::move(call));
}

void Behaviour::CallRepeating(const std::string& name, float first, float interval) {
    if (auto call = RegisteredCall(name)) CallRepeating(name, first, interval, std::move(call));
}

void Behaviour::CallRepeating(const std::string& name, float first, float interval, std::function<void()> call) {
    World::Current().scheduler().AddCall(*this, name, first, interval, true, std::move(call));
}

void Behaviour::CancelCalls(const std::string& name) { World::Current().scheduler().CancelCalls(*this, name); }
void Behaviour::CancelAllCalls() { World::Current().scheduler().CancelAllCalls(*this); }
bool Behaviour::IsCalling(const std::string& name) const { return World::Current().scheduler().HasCall(*this, name); }
