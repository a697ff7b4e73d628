/*
 * Keeps the object tree and the active state of its objects in step while children are added,
 * moved or switched. An object is active in the hierarchy only when its own flag and those of its
 * ancestors are set; the result is cached per object and recomputed downwards. The world hears of
 * a change only after the whole subtree holds its new values. Parents own their children, while
 * children point back weakly.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

#include <algorithm>

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(const std::string& name) { return World::Current().NewRoot(name); }

GameObject& GameObject::AddChild(const std::string& name) {
    auto child = std::shared_ptr<GameObject>(new GameObject(name));
    child->parent_ = weak_from_this();
    // The child's own flag starts out true, so its state is simply the parent's.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(child);
    return *child;
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    component->owner_ = this;
    components_.push_back(component);
    World::Current().Attached(component);
}

void GameObject::RecomputeActive(bool parentActive) {
    bool was = activeInHierarchy_;
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_) child->RecomputeActive(activeInHierarchy_);
    (void)was;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool before = activeInHierarchy_;
    activeSelf_ = active;
    GameObject* parent = parentObject();
    RecomputeActive(parent ? parent->activeInHierarchy_ : true);
    // Under an inactive parent the flag changes but the result stays false, so there is nothing to
    // announce.
    if (before != activeInHierarchy_ && !IsDestroyed()) World::Current().ActivationChanged(*this, activeInHierarchy_);
}

void GameObject::Reparent(GameObject* newParent) {
    if (newParent == parentObject()) return;
    // A parent cannot become its own descendant.
    for (GameObject* p = newParent; p; p = p->parentObject())
        if (p == this) return;
    // Holds the object alive while it is in neither list, since the old list may own the last
    // reference.
    auto self = shared_from_this();
    World& world = World::Current();
    if (auto old = parent_.lock()) {
        auto& kids = old->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), self), kids.end());
    } else {
        world.RemoveRoot(*this);
    }
    bool before = activeInHierarchy_;
    if (newParent) {
        parent_ = newParent->weak_from_this();
        newParent->children_.push_back(self);
        kept_ = false;
        RecomputeActive(newParent->activeInHierarchy_);
    } else {
        parent_.reset();
        kept_ = false;
        world.AddRoot(self);
        RecomputeActive(true);
    }
    if (before != activeInHierarchy_ && !IsDestroyed()) world.ActivationChanged(*this, activeInHierarchy_);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_.lock() ? parent_.lock()->children_ : World::Current().SceneRoots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::MoveToSiblingIndex(int index) {
    auto parent = parent_.lock();
    if (!parent) return;  // root order follows creation
    auto& kids = parent->children_;
    auto self = shared_from_this();
    kids.erase(std::remove(kids.begin(), kids.end(), self), kids.end());
    // The index counts positions after this object was taken out: in A, B, C, moving A to 1 gives
    // B, A, C. An index out of range puts it last.
    if (index < 0 || index > static_cast<int>(kids.size())) kids.push_back(self);
    else kids.insert(kids.begin() + index, self);
}
