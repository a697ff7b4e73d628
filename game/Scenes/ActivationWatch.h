#pragma once
#include "engine/scene/Behaviour.h"

#include <functional>

// Tells at once when its object is shown or hidden, for what must follow it within the same
// frame (guidance that stands aside from a panel from the panel's first frame on).
class ActivationWatch : public Behaviour {
public:
    std::function<void()> changed;

    void OnEnable() override { Tell(); }
    void OnDisable() override { Tell(); }

private:
    void Tell() {
        if (changed) changed();
    }
};
