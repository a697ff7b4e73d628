/*
 * Holds the tutorial's step and completion in memory and writes their progress through the
 * statistics repository. LoadWhenReady sets the repository pointers once the database is up. Apart
 * from LoadTutorialState, the operations use these pointers untested, so they must not be called
 * before that.
 */
#include "Core/Tutorial/TutorialManager.h"

#include "Core/CurrentGameState.h"
#include "DAL/DatabaseManager.h"
#include "DAL/SaveTransaction.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "Utilities/KeptInstance.h"
#include "engine/scene/GameObject.h"

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;

void TutorialManager::OnCreate() {
    // A later copy is marked here so that Start doesn't load the state a second time.
    duplicate_ = !KeepFirstInstance(Instance, *this);
    if (duplicate_) return;
}

void TutorialManager::Start() {
    if (!duplicate_) StartRoutine(LoadWhenReady());
}

Routine TutorialManager::LoadWhenReady() {
    while (!(DatabaseManager::Instance() && DatabaseManager::IsInitialized())) co_await NextFrame{};
    statisticsRepo = &StatisticsRepository::Instance();
    currentEquipmentRepo = &CurrentEquipmentRepository::Instance();
    LoadTutorialState();
}

void TutorialManager::LoadTutorialState() {
    // Falls back to the repository's own instance, so this also works before the pointer is set.
    auto& statistics = statisticsRepo ? *statisticsRepo : StatisticsRepository::Instance();
    CurrentStep = statistics.GetCurrentTutorialStep();
    IsTutorialCompleted = statistics.GetTutorialCompleted();
    // Raised last, since waiting controllers read the two values above as soon as they see it.
    IsLoaded = true;
}

void TutorialManager::AdvanceTutorial() {
    // From 5 the step becomes 6, is stored and the call returns. From 6 it becomes 7, is stored
    // and goes on to completion. A call at 7 leaves the step alone and completes only if that
    // hasn't happened yet.
    if (CurrentStep <= 6) {
        ++CurrentStep;
        statisticsRepo->UpdateCurrentTutorialStep(CurrentStep);
        if (CurrentStep < 7) return;
    }
    if (!IsTutorialCompleted) {
        statisticsRepo->SetTutorialCompleted();
        IsTutorialCompleted = true;
    }
}

void TutorialManager::SkipTutorial() {
    // The four writes are committed together. If one throws, the lines after the commit don't run
    // and memory keeps its old values.
    SaveTransaction transaction;
    statisticsRepo->SetDefaultStatistics();
    currentEquipmentRepo->SetDefaultCurrentEquipment();
    statisticsRepo->UpdateCurrentTutorialStep(7);
    statisticsRepo->SetTutorialCompleted();
    transaction.Commit();
    // Memory follows the save only once it holds the skip.
    CurrentStep = 7;
    IsTutorialCompleted = true;
    StateNameController::userMoney = 0.0f;
    CurrentGameState::maxFishCount = 1;
    // The rest of the equipment in memory is read again too, so the shop never works from the old.
    MainMenuManager::RefreshFromSave();
}

void TutorialManager::ResetTutorial() {
    CurrentStep = 0;
    IsTutorialCompleted = false;
    statisticsRepo->UpdateCurrentTutorialStep(0);
}

void TutorialManager::ContinueComicAction() { statisticsRepo->SetComicCompleted(); }

// True once the comic has been completed, not while it is showing.
bool TutorialManager::CheckActiveComic() { return statisticsRepo->GetComicCompleted(); }
