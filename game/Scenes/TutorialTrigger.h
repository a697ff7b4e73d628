#pragma once
#include "Core/Tutorial/TutorialController.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

// Completes one tutorial step when what it asks of the player has happened (the hook sunk, a
// catch made, the result panel left), for steps no single button ends. It looks once a frame,
// after the controller's start has shown the scene's guidance in that frame.
class TutorialTrigger : public Behaviour {
public:
    int step = 0;
    std::function<bool()> done;
    Ref<TutorialController> controller;

    void Start() override;

private:
    Routine Watch();
};
