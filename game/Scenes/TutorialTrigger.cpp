#include "Scenes/TutorialTrigger.h"

#include "Core/Tutorial/TutorialManager.h"

// A routine started after the controller's, so it runs after it within a frame.
void TutorialTrigger::Start() { StartRoutine(Watch()); }

Routine TutorialTrigger::Watch() {
    while (true) {
        TutorialManager* manager = TutorialManager::Instance.Get();
        if (manager && manager->IsAtStep(step) && controller && done && done())
            controller->OnStepCompleted();
        co_await NextFrame{};
    }
}
