/*
 * Shows and hides the tutorial's objects in one scene, following the step kept by TutorialManager.
 * ShowWhenReady sets the first view once the stored state is loaded; after that the handlers
 * change the view from the current step and leave moving or skipping it to the manager.
 */
#include "Core/Tutorial/TutorialController.h"

#include "Core/Tutorial/TutorialManager.h"
#include "DAL/DatabaseManager.h"

namespace {
// An object this scene doesn't have is passed over, so callers needn't test their settings.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void TutorialController::Start() { StartRoutine(ShowWhenReady()); }

Routine TutorialController::ShowWhenReady() {
    // Loaded, not merely present: an unloaded manager reads as step 0, not completed.
    while (!(TutorialManager::Instance && DatabaseManager::IsInitialized() && TutorialManager::Instance->IsLoaded))
        co_await NextFrame{};
    TutorialManager& manager = *TutorialManager::Instance;
    const int step = manager.CurrentStep;
    if (manager.statisticsRepo && !manager.statisticsRepo->GetComicCompleted() && ComicCanvas) Show(ComicCanvas, true);
    if (manager.IsTutorialCompleted && ShopButton && DonateButton) {
        Show(ShopButton, true);
        Show(DonateButton, true);
    }
    // Entries of other steps are hidden explicitly, so guidance left visible in the scene doesn't
    // stay on screen.
    for (TutorialStep& entry : stepsInThisScene) {
        if (entry.stepIndex == step && !manager.IsTutorialCompleted) {
            Show(entry.tutorialUI, true);
            Show(SkipTutorialCanvas, true);
            if (step == 1) Show(ShopButton, false);
            else if (step == 7) Show(DonateButton, false);
        } else {
            Show(entry.tutorialUI, false);
        }
    }
}

// Gives null when this scene has no guidance for the step; the pointer leads into
// stepsInThisScene.
TutorialStep* TutorialController::FirstStep(int index) {
    for (TutorialStep& entry : stepsInThisScene)
        if (entry.stepIndex == index) return &entry;
    return nullptr;
}

void TutorialController::OnStepCompleted() {
    TutorialManager* manager = TutorialManager::Instance.Get();
    if (!manager) return;
    // Read before AdvanceTutorial below raises it.
    const int current = manager->CurrentStep;
    const int next = current + 1;
    if (current == 1) Show(ShopButton, true);
    else if (current == 6) Show(DonateButton, false);
    else if (current == 7) Show(DonateButton, true);
    if (TutorialStep* entry = FirstStep(current)) Show(entry->tutorialUI, false);
    // Hidden first and shown again only if the next step has its guidance here. Going from 3 to 4
    // in a scene without an entry for 4 leaves both hidden.
    Show(SkipTutorialCanvas, false);
    if (TutorialStep* entry = FirstStep(next)) {
        Show(entry->tutorialUI, true);
        Show(SkipTutorialCanvas, true);
    }
    manager->AdvanceTutorial();
}

void TutorialController::OnSkipTutorial() {
    TutorialManager* manager = TutorialManager::Instance.Get();
    if (!manager) return;
    const int current = manager->CurrentStep;
    // Both buttons come back whatever the step, since steps 1 and 7 may have hidden one.
    Show(ShopButton, true);
    Show(DonateButton, true);
    Show(SkipTutorialCanvas, false);
    if (TutorialStep* entry = FirstStep(current)) Show(entry->tutorialUI, false);
    manager->SkipTutorial();
}

// The comic closes even without a manager; its completion is then not stored.
void TutorialController::OnContinueComicAction() {
    Show(ComicCanvas, false);
    if (TutorialManager* manager = TutorialManager::Instance.Get(); manager && manager->statisticsRepo)
        manager->statisticsRepo->SetComicCompleted();
}
