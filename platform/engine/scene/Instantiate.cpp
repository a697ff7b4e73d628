#include "engine/scene/Instantiate.h"

#include "engine/scene/World.h"

namespace {
// Builds the copy with creation calls held back until the builder is done, so the template's
// fields are set before OnCreate sees them; placed (when asked) before they run too.
GameObject& Construct(const Template& prefab, Transform* parent, const glm::vec3* position, const glm::quat* rotation) {
    World& world = World::Current();
    world.BeginConstruction();
    GameObject* made = nullptr;
    try {
        GameObject& root = parent ? parent->gameObject().AddChild("GameObject") : GameObject::Create("GameObject");
        made = &root;
        if (prefab) prefab(root);
        if (position) root.transform().SetPosition(*position);
        if (rotation) root.transform().SetRotation(*rotation);
    } catch (...) {
        world.EndConstruction();
        throw;
    }
    world.EndConstruction();
    return *made;
}
}  // namespace

GameObject& Instantiate(const Template& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return Construct(prefab, parent, &position, &rotation);
}

GameObject& Instantiate(const Template& prefab, Transform* parent) { return Construct(prefab, parent, nullptr, nullptr); }

void Destroy(GameObject& object) { World::Current().QueueDestroy(object); }
void Destroy(Component& component) { World::Current().QueueDestroy(component); }
void KeepAcrossScenes(GameObject& object) { World::Current().Keep(object); }
