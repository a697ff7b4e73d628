#pragma once
#include "engine/scene/GameObject.h"

#include <functional>
#include <string>
#include <vector>

// Scenes by build index, the scene roots, and finding active objects in scene order.
class Scenes {
public:
    using Builder = std::function<void()>;
    static void Register(int buildIndex, const std::string& name, Builder builder);
    // Acts at the end of the frame: every object not kept is destroyed, then the scene is built.
    static void Load(int buildIndex);
    // Builds the scene at once; for the application's start, before the first frame.
    static void LoadNow(int buildIndex);
    static int ActiveIndex();
    static std::string ActiveName();

    // Roots of the active scene in order (objects kept across scenes are not in it).
    static std::vector<GameObject*> Roots();
    static std::vector<GameObject*> KeptRoots();

    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindAllWithTag(const std::string& tag);

    // First active and enabled component of that type, in scene order.
    template <typename T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        Walk([&](GameObject& o) {
            for (auto* c : o.GetComponents<T>())
                if (c->IsActiveAndEnabled()) {
                    found = c;
                    return true;
                }
            return false;
        });
        return found;
    }

    template <typename T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        Walk([&](GameObject& o) {
            for (auto* c : o.GetComponents<T>())
                if (c->IsActiveAndEnabled()) found.push_back(c);
            return false;
        });
        return found;
    }

    // Depth-first over the active objects, the active scene first; stops when visit returns true.
    static void Walk(const std::function<bool(GameObject&)>& visit);
};
