#pragma once
#include "engine/scene/Behaviour.h"
#include "Core/ObjectsScripts/BasicObject.h"
#include "Core/ObjectsScripts/ObjectFactory.h"
#include "Core/ObjectsScripts/ObjectType.h"
#include "engine/base/Log.h"
#include "engine/scene/Ref.h"
#include "Utilities/IObjectObserver.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

// What the three spawners share: each asks the factory for objects of its own kind and keeps the
// list of those still swimming, which the objects shorten when they leave the view or are caught.
template <typename T, ObjectType Kind>
class SpawnerOf : public Behaviour, public IObjectObserver {
public:
    // Scene setting.
    Ref<ObjectFactory> _objectFactory;
    // Live objects in creation order.
    std::vector<Ref<T>> objectsOnScreen;

    void Spawn(glm::vec2 spawnPosition, bool isInMax) {
        if (!_objectFactory) {
            Log::Error("\"" + name() + "\" has no object factory: nothing is spawned");
            return;
        }
        T* made = _objectFactory->template Create<T>(Kind, spawnPosition, isInMax);
        if (!made) return;
        objectsOnScreen.emplace_back(made);
        made->observer = Ref<IObjectObserver>(this);
    }

    void OnObjectInvisible(BasicObject& obj) override { Forget(obj); }
    void OnObjectCaught(BasicObject& obj) override { Forget(obj); }

    void CleanObjectsOnScreen() { objectsOnScreen.clear(); }

protected:
    int CountOnScreen() {
        // An object destroyed without telling (a scene load, say) no longer counts against the cap.
        std::erase_if(objectsOnScreen, [](const Ref<T>& entry) { return !entry; });
        return static_cast<int>(objectsOnScreen.size());
    }

private:
    void Forget(BasicObject& obj) {
        auto it = std::find_if(objectsOnScreen.begin(), objectsOnScreen.end(),
                               [&](const Ref<T>& entry) { return entry.Get() == &obj; });
        if (it != objectsOnScreen.end()) objectsOnScreen.erase(it);
    }
};
