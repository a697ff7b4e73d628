#pragma once
#include "Core/Tutorial/TutorialStep.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <vector>

// One per scene: at its start it shows the current step's guidance (when this scene has it), the
// skip control and the comic; its operations are the controls' step done, skip and continue.
class TutorialController : public Behaviour {
public:
    // Scene settings.
    std::vector<TutorialStep> stepsInThisScene;
    Ref<GameObject> SkipTutorialCanvas;
    Ref<GameObject> ComicCanvas;
    Ref<GameObject> ShopButton;
    Ref<GameObject> DonateButton;

    void Start() override;
    void OnStepCompleted();
    void OnSkipTutorial();
    void OnContinueComicAction();

private:
    Routine ShowWhenReady();
    TutorialStep* FirstStep(int index);
};
