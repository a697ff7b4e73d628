#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

class GameObject;
class Transform;
class BoxCollider;

// Everything attached to a GameObject. The lifecycle calls do nothing by default;
// the engine calls them at the moments their names say.
class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // Shorthands for the owner's identity.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // A component counts as enabled unless it is a Behaviour switched off.
    virtual bool IsEnabled() const { return true; }
    bool IsActiveAndEnabled() const;

    std::string TypeName() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTriggerEnter(BoxCollider& other) { (void)other; }
    virtual void OnLeftView() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    // The owner outlives its components: it destroys them before itself.
    GameObject* owner_ = nullptr;
    bool created_ = false;   // OnCreate has run
    bool started_ = false;   // Start has run
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
};
