/*
 * Runs the lifecycle of components and owns the root objects and scenes of the single current
 * World. A new component goes through CreateAndEnable into startQueue_, is started by RunStarts,
 * and from then on is reached by RunUpdates while active and enabled. Destroy and load requests
 * are only noted when made; ProcessDestroysAndLoads carries them out, destroys first. Lifecycle
 * callbacks run through ExceptionBoundary and may change the very lists being walked, so most
 * loops work on a copy or a moved-out queue, and flags on each component keep a callback from
 * running twice.
 */
#include "engine/scene/World.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <stdexcept>

World* World::current_ = nullptr;

World::World() {
    // Throwing here leaves current_ alone, since the destructor does not run for an object whose
    // constructor failed.
    if (current_) throw std::logic_error("only one World may exist at a time");
    current_ = this;
}

World::~World() {
    // Tear down without lifecycle calls: the application is ending.
    scheduler_.Clear();
    // current_ is reset only after these lists are emptied, so a destructor run from here can
    // still call Current().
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
    // kept_ picks the list, so it must be right before an object is added as a root.
    auto& list = object->kept_ ? keptRoots_ : sceneRoots_;
    list.push_back(object);
}

std::vector<std::shared_ptr<GameObject>>& World::RootListOf(GameObject& object) {
    return object.kept_ ? keptRoots_ : sceneRoots_;
}

void World::RemoveRoot(GameObject& object) {
    // Both lists are searched, so removal does not depend on kept_, and an object that is not a
    // root is ignored.
    for (auto* list : {&sceneRoots_, &keptRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == &object; });
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
}

void World::Keep(GameObject& object) {
    // Only roots are listed, so keeping a child keeps the whole tree it belongs to.
    GameObject* root = &object;
    while (root->parentObject()) root = root->parentObject();
    if (root->kept_) return;
    // RemoveRoot may drop the last other owner of the root; this reference keeps it alive until it
    // is in the new list.
    auto self = root->shared_from_this();
    RemoveRoot(*root);
    root->kept_ = true;
    keptRoots_.push_back(self);
}

void World::Attached(const std::shared_ptr<Component>& component) {
    // Registered even when its object is inactive; OnCreate then waits until ActivateTree reaches
    // it.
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
        // Set before the call, so that an OnCreate which switches its own object off and on does
        // not run OnCreate again.
        component.created_ = true;
        ExceptionBoundary::Run(&component, "OnCreate", [&] { component.OnCreate(); });
        if (!component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.push_back(component.weak_from_this());
        }
    }
    // OnCreate may have switched things off again.
    if (component.IsDestroyed() || !component.gameObject().activeInHierarchy()) return;
    // enabledCalled_ pairs OnEnable with OnDisable: each runs only if the other came last, however
    // often this is reached.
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
        // A component may already be in the list from Attached. The flags checked in
        // CreateAndEnable make the second entry harmless.
        for (auto& c : object.components_) pendingCreation_.push_back(c);
    } else {
        // Copy: a creation call may add components to this very object.
        auto components = object.components_;
        for (auto& c : components) {
            // A callback may have switched the object off; its remaining components and its
            // children are then left alone.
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
        // Routines stop even if the component was disabled already. Timed calls are not cancelled
        // here, only in DestroyComponent.
        if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) scheduler_.StopAll(*behaviour);
    }
    auto children = object.children_;
    for (auto& child : children) DeactivateTree(*child);
}

void World::ActivationChanged(GameObject& object, bool nowActive) {
    if (nowActive) ActivateTree(object);
    else DeactivateTree(object);
}

void World::EnabledChanged(Component& component, bool enabled) {
    // Under an inactive object there is nothing to call yet: ActivateTree checks IsEnabled when
    // the object comes on.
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
    // Constructions nest, and only the outermost end releases the waiting components: a depth of 2
    // drops to 1 and returns, 1 drops to 0 and goes on.
    if (--constructionDepth_ > 0) return;
    // Moved out first, because a creation call may open a construction of its own and fill
    // pendingCreation_ again.
    auto pending = std::move(pendingCreation_);
    pendingCreation_.clear();
    for (auto& weak : pending)
        if (auto c = weak.lock())
            if (!c->IsDestroyed() && c->gameObject().activeInHierarchy()) CreateAndEnable(*c);
}

void World::QueueDestroy(GameObject& object) {
    if (object.IsDestroyed() || object.destroyPending_) return;
    // A second request for the same object stops at this flag, so it is queued once.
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
        scheduler_.StopAll(*behaviour);
        scheduler_.CancelAllCalls(*behaviour);
    }
    // OnDestroy runs only where OnCreate did. destroyed_ is set afterwards, so OnDisable and
    // OnDestroy still see a live component, and the entry in components_ stays until
    // CompactComponents.
    if (component.created_)
        ExceptionBoundary::Run(&component, "OnDestroy", [&] { component.OnDestroy(); });
    component.destroyed_ = true;
    componentsDirty_ = true;
}

void World::DestroyTree(GameObject& object) {
    if (object.IsDestroyed()) return;
    auto children = object.children_;
    // Children go first, so an OnDestroy in a child still finds its parent undestroyed.
    for (auto& child : children) DestroyTree(*child);
    auto components = object.components_;
    for (auto& c : components) DestroyComponent(*c);
    object.destroyed_ = true;
}

// ---- frame steps --------------------------------------------------------------------------

void World::RunStarts() {
    // Bounded: a Start that always makes another new component must not hang the frame.
    constexpr int kMostPasses = 16;
    // If one Start makes a component, pass 1 starts the first, pass 2 the second, and pass 3
    // starts none and ends the loop. Whatever is left after the last pass stays queued for the
    // next call.
    for (int pass = 0; pass < kMostPasses && RunStartPass() > 0; ++pass) {}
}

int World::RunStartPass() {
    int started = 0;
    // Components made by a Start land in the emptied startQueue_ and so wait for the next pass.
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
        ++started;
        ExceptionBoundary::Run(c.get(), "Start", [&] { c->Start(); });
    }
    return started;
}

void World::RunUpdates() {
    updating_ = true;
    // Clears updating_ however the function is left, an exception included; otherwise LoadNow
    // would refuse each later load.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    // Fixed on entry, so components added by an Update are not visited in this step.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        // Destroys wait for the end of the frame, so the component outlives this step without a
        // count of its own (taking one per component per frame showed in the frame's cost).
        Component* c = components_[i].get();
        if (!c->started_ || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        ExceptionBoundary::Run(c, "Update", [&] { c->Update(); });
    }
}

bool World::ProcessDestroysAndLoads() {
    // Destroy calls may queue more destroys; handle them all this frame.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taken out before the walk, since OnDisable and OnDestroy may queue more; the outer loop
        // picks those up.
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
        // Reset before loading, so that a RequestLoad made while the new scene is built survives
        // for the next time.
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
    // The copy also holds a reference to each component while OnPause runs.
    auto components = components_;
    for (auto& c : components)
        if (!c->IsDestroyed() && c->created_ && c->IsActiveAndEnabled())
            ExceptionBoundary::Run(c.get(), "OnPause", [&] { c->OnPause(paused); });
}

// ---- scenes -------------------------------------------------------------------------------

void World::RegisterScene(int index, const std::string& name, Scenes::Builder builder) {
    scenes_[index] = SceneEntry{name, std::move(builder)};
}

// One slot, so the last request wins: 2 and then 5 loads 5.
void World::RequestLoad(int index) { pendingLoad_ = index; }

std::string World::ActiveSceneName() const {
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void World::LoadNow(int index) {
    // Updates run on components that only a frame's end may destroy; a scene changed under them
    // is what RequestLoad (at the end of the frame) is for.
    if (updating_) throw std::logic_error("A scene cannot be replaced in the middle of the updates");
    auto it = scenes_.find(index);
    // Checked before any teardown, so an unknown index leaves the current scene standing.
    if (it == scenes_.end()) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    // Kept roots are not in this list and live on into the next scene.
    auto roots = sceneRoots_;
    for (auto& root : roots) DestroyTree(*root);
    sceneRoots_.clear();
    // Destroys asked for by the old scene's last calls are moot now.
    destroyObjects_.clear();
    destroyComponents_.clear();
    CompactComponents();
    // Set before the builder runs, so code called from it already sees the new scene as active.
    activeScene_ = index;
    BeginConstruction();
    try {
        it->second.builder();
    } catch (...) {
        // The exception stops here so that EndConstruction still balances the depth; what was
        // built before it remains and gets its creation calls.
        ExceptionBoundary::Report(std::string("scene ") + it->second.name, "build", std::current_exception());
    }
    EndConstruction();
}
