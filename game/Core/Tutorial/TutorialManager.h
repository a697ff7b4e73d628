#pragma once
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// The tutorial's state for the whole run: loaded once the database is ready, advanced step by step
// to its completion at step 7, or skipped.
class TutorialManager : public Behaviour {
public:
    static inline Ref<TutorialManager> Instance;

    int CurrentStep = 0;
    bool IsTutorialCompleted = false;
    // True once the stored state has been read (the controllers wait for it).
    bool IsLoaded = false;
    // A step whose task took the player to another scene (the book), done there; the main scene
    // completes it once the menu is back, where the next step's guidance lives. 0: none.
    int StepDoneInAnotherScene = 0;
    // Loaded, not completed, and waiting on this step's task.
    bool IsAtStep(int step) const { return IsLoaded && !IsTutorialCompleted && CurrentStep == step; }
    Assets::Scripts::DAL::Repositories::StatisticsRepository* statisticsRepo = nullptr;
    Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository* currentEquipmentRepo = nullptr;

    void OnCreate() override;
    void Start() override;

    void LoadTutorialState();
    void AdvanceTutorial();
    void SkipTutorial();
    void ResetTutorial();
    void ContinueComicAction();
    bool CheckActiveComic();

private:
    Routine LoadWhenReady();
    bool duplicate_ = false;
};
