#pragma once
#include "Core/Tutorial/TutorialController.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

// Completes one tutorial step when what it asks of the player has happened (the hook sunk, a
// catch made, the result panel left), for steps no single button ends.
class TutorialTrigger : public Behaviour {
public:
    int step = 0;
    std::function<bool()> done;
    Ref<TutorialController> controller;

    void Update() override;
};
