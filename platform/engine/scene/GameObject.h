#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A scene object: identity, activity, transform, ordered children and components.
// The scene owns it; anyone else keeps a Ref.
class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
public:
    // Makes a new root object in the active scene.
    static GameObject& Create(const std::string& name = "GameObject");
    // Makes a new object as the last child of this one (local pose at the origin).
    GameObject& AddChild(const std::string& name);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // OnEnable / OnDisable run through the hierarchy; a deactivated object's routines stop.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parentObject() const { return parent_.lock().get(); }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // OnCreate (and OnEnable when active) run inside this call, unless a template is being built,
    // in which case they run once it is complete.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
        Attach(component);
        return *component;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        return out;
    }

    // Depth-first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (auto& child : children_)
            if (!child->IsDestroyed())
                if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject())
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // Engine side of the hierarchy; game code goes through Transform.
    void Reparent(GameObject* newParent);
    int SiblingIndex() const;
    void MoveToSiblingIndex(int index);

private:
    friend class World;
    explicit GameObject(std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (auto& child : children_)
            if (!child->IsDestroyed()) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(const std::shared_ptr<Component>& component);
    void RecomputeActive(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    Transform transform_{*this};
    std::weak_ptr<GameObject> parent_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};
