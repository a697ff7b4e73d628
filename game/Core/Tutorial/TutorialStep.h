#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// A step number and the guidance shown while it is the current step.
struct TutorialStep {
    int stepIndex = 0;
    Ref<GameObject> tutorialUI;
};
