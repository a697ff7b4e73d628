/*
 * Fronts the current World's scenes and roots, and searches its active objects by name or tag. The
 * searches run on Walk, whose visitor returns true to stop and false to go on. An inactive or
 * destroyed object is skipped with its whole subtree, so nothing below it is found.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

void Scenes::Register(int buildIndex, const std::string& name, Builder builder) {
    World::Current().RegisterScene(buildIndex, name, std::move(builder));
}

void Scenes::Load(int buildIndex) { World::Current().RequestLoad(buildIndex); }
void Scenes::LoadNow(int buildIndex) { World::Current().LoadNow(buildIndex); }
int Scenes::ActiveIndex() { return World::Current().ActiveSceneIndex(); }
std::string Scenes::ActiveName() { return World::Current().ActiveSceneName(); }

namespace {
std::vector<GameObject*> Raw(const std::vector<std::shared_ptr<GameObject>>& list) {
    std::vector<GameObject*> out;
    // Inactive roots stay in the list, unlike in Walk.
    for (auto& o : list)
        if (!o->IsDestroyed()) out.push_back(o.get());
    return out;
}

bool WalkTree(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    // A copy, so a visitor may add, remove or move children without invalidating the loop; it also
    // keeps them alive meanwhile.
    auto children = object.children();
    for (auto& child : children)
        if (WalkTree(*child, visit)) return true;
    return false;
}
}  // namespace

std::vector<GameObject*> Scenes::Roots() { return Raw(World::Current().SceneRoots()); }
std::vector<GameObject*> Scenes::KeptRoots() { return Raw(World::Current().KeptRoots()); }

void Scenes::Walk(const std::function<bool(GameObject&)>& visit) {
    World& world = World::Current();
    for (auto* list : {&world.SceneRoots(), &world.KeptRoots()}) {
        auto roots = *list;
        // Returning leaves both loops, so a match among the scene roots means the kept roots are
        // not visited.
        for (auto& root : roots)
            if (WalkTree(*root, visit)) return;
    }
}

GameObject* Scenes::Find(const std::string& name) {
    GameObject* found = nullptr;
    Walk([&](GameObject& o) {
        // With duplicate names the first in walk order wins; with no match the result stays null.
        if (o.name() != name) return false;
        found = &o;
        return true;
    });
    return found;
}

GameObject* Scenes::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Walk([&](GameObject& o) {
        if (o.tag() != tag) return false;
        found = &o;
        return true;
    });
    return found;
}

std::vector<GameObject*> Scenes::FindAllWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    Walk([&](GameObject& o) {
        if (o.tag() == tag) found.push_back(&o);
        // Never stops the walk, so later matches are collected too.
        return false;
    });
    return found;
}
