#include "engine/scene/World.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <stdexcept>

World* World::current_ = nullptr;

namespace {
// Game time is accumulated in double from float steps; this absorbs the rounding of a due time.
constexpr double kTimeSlack = 1e-6;

bool Due(double due, std::int64_t askedFrame) {
    return Time::frameCount > askedFrame && Time::PreciseTime() + kTimeSlack >= due;
}
}  // namespace

World::World() {
    if (current_) throw std::logic_error("only one World may exist at a time");
    current_ = this;
}

World::~World() {
    // Tear down without lifecycle calls: the application is ending.
    for (auto& state : routines_)
        if (state->top && !state->running) state->top.destroy();
    routines_.clear();
    calls_.clear();
    components_.clear();
    sceneRoots_.clear();
    keptRoots_.clear();
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) throw std::logic_error("no World: create an Application first");
    return *current_;
}

bool World::Exists() { return current_ != nullptr; }

// ---- objects and components -------------------------------------------------------------

GameObject& World::NewRoot(const std::string& name) {
    auto object = std::shared_ptr<GameObject>(new GameObject(name));
    sceneRoots_.push_back(object);
    return *object;
}

void World::AddRoot(const std::shared_ptr<GameObject>& object) {
    auto& list = object->kept_ ? keptRoots_ : sceneRoots_;
    list.push_back(object);
}

std::vector<std::shared_ptr<GameObject>>& World::RootListOf(GameObject& object) {
    return object.kept_ ? keptRoots_ : sceneRoots_;
}

void World::RemoveRoot(GameObject& object) {
    for (auto* list : {&sceneRoots_, &keptRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == &object; });
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
}

void World::Keep(GameObject& object) {
    GameObject* root = &object;
    while (root->parentObject()) root = root->parentObject();
    if (root->kept_) return;
    auto self = root->shared_from_this();
    RemoveRoot(*root);
    root->kept_ = true;
    keptRoots_.push_back(self);
}

void World::Attached(const std::shared_ptr<Component>& component) {
    components_.push_back(component);
    if (constructionDepth_ > 0) {
        pendingCreation_.push_back(component);
        return;
    }
    if (component->gameObject().activeInHierarchy()) CreateAndEnable(*component);
}

void World::CreateAndEnable(Component& component) {
    if (component.IsDestroyed()) return;
    if (!component.created_) {
        component.created_ = true;
        ExceptionBoundary::Run(&component, "OnCreate", [&] { component.OnCreate(); });
        if (!component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.push_back(component.weak_from_this());
        }
    }
    // OnCreate may have switched things off again.
    if (component.IsDestroyed() || !component.gameObject().activeInHierarchy()) return;
    if (component.IsEnabled() && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        ExceptionBoundary::Run(&component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void World::DisableComponent(Component& component) {
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        ExceptionBoundary::Run(&component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::ActivateTree(GameObject& object) {
    if (constructionDepth_ > 0) {
        for (auto& c : object.components_) pendingCreation_.push_back(c);
    } else {
        // Copy: a creation call may add components to this very object.
        auto components = object.components_;
        for (auto& c : components) {
            if (!object.activeInHierarchy_) return;
            CreateAndEnable(*c);
        }
    }
    auto children = object.children_;
    for (auto& child : children)
        if (child->activeInHierarchy_ && !child->IsDestroyed()) ActivateTree(*child);
}

void World::DeactivateTree(GameObject& object) {
    auto components = object.components_;
    for (auto& c : components) {
        DisableComponent(*c);
        if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) StopRoutines(*behaviour);
    }
    auto children = object.children_;
    for (auto& child : children) DeactivateTree(*child);
}

void World::ActivationChanged(GameObject& object, bool nowActive) {
    if (nowActive) ActivateTree(object);
    else DeactivateTree(object);
}

void World::EnabledChanged(Component& component, bool enabled) {
    if (!component.gameObject().activeInHierarchy()) return;
    if (enabled) {
        if (constructionDepth_ > 0) pendingCreation_.push_back(component.weak_from_this());
        else CreateAndEnable(component);
    } else {
        DisableComponent(component);
    }
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    auto pending = std::move(pendingCreation_);
    pendingCreation_.clear();
    for (auto& weak : pending)
        if (auto c = weak.lock())
            if (!c->IsDestroyed() && c->gameObject().activeInHierarchy()) CreateAndEnable(*c);
}

void World::QueueDestroy(GameObject& object) {
    if (object.IsDestroyed() || object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyObjects_.push_back(object.weak_from_this());
}

void World::QueueDestroy(Component& component) {
    if (component.IsDestroyed() || component.destroyPending_) return;
    component.destroyPending_ = true;
    destroyComponents_.push_back(component.weak_from_this());
}

void World::DestroyComponent(Component& component) {
    if (component.IsDestroyed()) return;
    DisableComponent(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        StopRoutines(*behaviour);
        CancelAllCalls(*behaviour);
    }
    if (component.created_)
        ExceptionBoundary::Run(&component, "OnDestroy", [&] { component.OnDestroy(); });
    component.destroyed_ = true;
    componentsDirty_ = true;
}

void World::DestroyTree(GameObject& object) {
    if (object.IsDestroyed()) return;
    auto children = object.children_;
    for (auto& child : children) DestroyTree(*child);
    auto components = object.components_;
    for (auto& c : components) DestroyComponent(*c);
    object.destroyed_ = true;
}

// ---- frame steps --------------------------------------------------------------------------

void World::RunStarts() {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& weak : queue) {
        auto c = weak.lock();
        if (!c || c->IsDestroyed() || c->started_) continue;
        if (!c->IsActiveAndEnabled()) {
            // Start waits until the component is first active and enabled.
            startQueue_.push_back(weak);
            continue;
        }
        c->started_ = true;
        ExceptionBoundary::Run(c.get(), "Start", [&] { c->Start(); });
    }
}

void World::RunUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        auto c = components_[i];
        if (!c->started_ || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        ExceptionBoundary::Run(c.get(), "Update", [&] { c->Update(); });
    }
}

void World::RunRoutinesAndCalls() {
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
                    ExceptionBoundary::Run(owner.get(), "routine condition",
                                           [&] { ready = !state.condition || state.condition(); });
                }
                break;
            case RoutineState::Wait::None: ready = true; break;
        }
        if (ready) ResumeRoutine(state);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) {
        if (!(s->done || s->stopped) || s->running) return false;
        if (s->top) s->top.destroy();
        return true;
    });

    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount && i < calls_.size(); ++i) {
        if (calls_[i].cancelled || !Due(calls_[i].due, calls_[i].askedFrame)) continue;
        auto owner = calls_[i].owner.lock();
        if (!owner || owner->IsDestroyed()) {
            calls_[i].cancelled = true;
            continue;
        }
        auto call = calls_[i].call;
        if (calls_[i].repeat) {
            calls_[i].due += calls_[i].interval;
            calls_[i].askedFrame = Time::frameCount;
        } else {
            calls_[i].cancelled = true;
        }
        ExceptionBoundary::Run(owner.get(), ("call " + calls_[i].name).c_str(), [&] {
            if (call) call();
        });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool World::ProcessDestroysAndLoads() {
    // Destroy calls may queue more destroys; handle them all this frame.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            if (!c || c->IsDestroyed()) continue;
            DestroyComponent(*c);
            auto& list = c->gameObject().components_;
            list.erase(std::remove(list.begin(), list.end(), c), list.end());
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            if (!o || o->IsDestroyed()) continue;
            DestroyTree(*o);
            if (auto parent = o->parent_.lock()) {
                auto& kids = parent->children_;
                kids.erase(std::remove(kids.begin(), kids.end(), o), kids.end());
            } else {
                RemoveRoot(*o);
            }
        }
    }
    bool loaded = false;
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        LoadNow(index);
        loaded = true;
    }
    if (componentsDirty_) CompactComponents();
    return loaded;
}

void World::CompactComponents() {
    std::erase_if(components_, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
    componentsDirty_ = false;
}

void World::BroadcastPause(bool paused) {
    auto components = components_;
    for (auto& c : components)
        if (!c->IsDestroyed() && c->created_ && c->IsActiveAndEnabled())
            ExceptionBoundary::Run(c.get(), "OnPause", [&] { c->OnPause(paused); });
}

// ---- routines and calls -------------------------------------------------------------------

std::uint64_t World::StartRoutine(Behaviour& owner, Routine routine) {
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
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    // The first step runs now, inside the starting call.
    ResumeRoutine(*raw);
    return raw->id;
}

void World::ResumeRoutine(RoutineState& state) {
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
    if (state.done || state.stopped) FinishRoutine(state);
}

void World::FinishRoutine(RoutineState& state) {
    state.done = true;
    if (state.running) return;  // its frame is freed once the running step has suspended
    if (state.top) {
        state.top.destroy();
        state.top = {};
    }
    state.current = {};
}

void World::StopRoutine(Behaviour& owner, std::uint64_t id) {
    for (auto& s : routines_)
        if (s->id == id && s->owner.lock().get() == &owner && !s->done) {
            s->stopped = true;
            FinishRoutine(*s);
        }
}

void World::StopRoutines(const Behaviour& owner) {
    for (auto& s : routines_) {
        auto o = s->owner.lock();
        if (o.get() == &owner && !s->done) {
            s->stopped = true;
            FinishRoutine(*s);
        }
    }
}

std::size_t World::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done && !s->stopped; }));
}

void World::AddCall(Behaviour& owner, const std::string& name, double first, double interval, bool repeat,
                    std::function<void()> call) {
    Call c;
    c.owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
    c.ownerKey = &owner;
    c.name = name;
    c.due = Time::PreciseTime() + first;
    c.interval = interval;
    c.repeat = repeat;
    c.askedFrame = Time::frameCount;
    c.call = std::move(call);
    calls_.push_back(std::move(c));
}

void World::CancelCalls(const Behaviour& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner && c.name == name) c.cancelled = true;
}

void World::CancelAllCalls(const Behaviour& owner) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner) c.cancelled = true;
}

bool World::HasCall(const Behaviour& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.ownerKey == &owner && c.name == name; });
}

// ---- scenes -------------------------------------------------------------------------------

void World::RegisterScene(int index, const std::string& name, Scenes::Builder builder) {
    scenes_[index] = SceneEntry{name, std::move(builder)};
}

void World::RequestLoad(int index) { pendingLoad_ = index; }

std::string World::ActiveSceneName() const {
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void World::LoadNow(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    auto roots = sceneRoots_;
    for (auto& root : roots) DestroyTree(*root);
    sceneRoots_.clear();
    // Destroys asked for by the old scene's last calls are moot now.
    destroyObjects_.clear();
    destroyComponents_.clear();
    CompactComponents();
    activeScene_ = index;
    BeginConstruction();
    try {
        it->second.builder();
    } catch (...) {
        ExceptionBoundary::Report(std::string("scene ") + it->second.name, "build", std::current_exception());
    }
    EndConstruction();
}
