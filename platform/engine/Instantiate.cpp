/*
 * Builds objects from templates and passes removal and keeping on to the current World. Each
 * BeginConstruction is paired with one EndConstruction, also when the template throws, so the
 * world is not left in construction.
 */
#include "Instantiate.h"

#include "World.h"

GameObject& Instantiate(const Template& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World& world = World::Current();
    world.BeginConstruction();
    GameObject* made = nullptr;
    try {
        GameObject& root = parent ? parent->gameObject().AddChild("GameObject") : GameObject::Create("GameObject");
        made = &root;
        if (prefab) prefab(root);
        // Set after the template has run, so the caller's position and rotation replace what it
        // gave the root.
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
    } catch (...) {
        world.EndConstruction();
        throw;
    }
    world.EndConstruction();
    return *made;
}

// Leaves the root's transform as the template set it. An empty template gives a bare object.
GameObject& Instantiate(const Template& prefab, Transform* parent) {
    World& world = World::Current();
    world.BeginConstruction();
    GameObject* made = nullptr;
    try {
        GameObject& root = parent ? parent->gameObject().AddChild("GameObject") : GameObject::Create("GameObject");
        made = &root;
        if (prefab) prefab(root);
    } catch (...) {
        world.EndConstruction();
        throw;
    }
    world.EndConstruction();
    return *made;
}

// Removal is only queued here, through the world current at the call.
void Destroy(GameObject& object) { World::Current().QueueDestroy(object); }
void Destroy(Component& component) { World::Current().QueueDestroy(component); }
void KeepAcrossScenes(GameObject& object) { World::Current().Keep(object); }
