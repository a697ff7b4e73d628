#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <functional>

// Shows its content only while a condition holds, and while its own object is shown: guidance
// that stands aside when what it explains is not on the screen (a dive's steps in the menu, the
// menu's steps during a dive).
class ShownWhile : public Behaviour {
public:
    std::function<bool()> condition;
    Ref<GameObject> content;

    // At once when shown, so no frame draws it where it does not belong.
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Also at once when what the condition reads has changed.
    void Apply() {
        if (content && condition) content->SetActive(condition());
    }
};
