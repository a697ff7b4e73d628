/*
 * Answers questions about a component's owner by asking the GameObject, and turns a plain Object
 * pointer into the shared pointer that Ref needs.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/base/TypeName.h"

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_->tag() == tag; }
// owner_ is null until Attach sets it, so this tests it first; transform(), name() and tag() need
// an attached component.
bool Component::IsActiveAndEnabled() const { return owner_ && owner_->activeInHierarchy() && IsEnabled(); }
std::string Component::TypeName() const { return DemangledTypeName(typeid(*this)); }

std::shared_ptr<void> SharedOfSceneObject(Object* obj) {
    if (auto* component = dynamic_cast<Component*>(obj)) return component->shared_from_this();
    if (auto* object = dynamic_cast<GameObject*>(obj)) return object->shared_from_this();
    return nullptr;
}
