#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"

// For the managers that last the whole run: the first one made stays across scene loads, and a
// later copy (its scene built again) removes its own object. True when `self` is the one kept.
template <typename T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    KeepAcrossScenes(self.gameObject());
    return true;
}
