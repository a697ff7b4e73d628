#include "Scenes/TutorialTrigger.h"

#include "Core/Tutorial/TutorialManager.h"

void TutorialTrigger::Update() {
    TutorialManager* manager = TutorialManager::Instance.Get();
    if (!manager || !manager->IsLoaded || manager->IsTutorialCompleted || manager->CurrentStep != step) return;
    if (controller && done && done()) controller->OnStepCompleted();
}
