#include "Core/Configuration/RestartController.h"

#include "DAL/SaveTransaction.h"
#include "MenuScripts/MainMenuManager.h"

using namespace Assets::Scripts::DAL::Repositories;

void RestartController::OnCreate() {
    _equipmentRepository = &CurrentEquipmentRepository::Instance();
    _fishRepository = &FishRepository::Instance();
    _hookRepository = &HookRepository::Instance();
    _shipRepository = &ShipRepository::Instance();
    _statisticsRepository = &StatisticsRepository::Instance();
    _treasureRepository = &TreasureRepository::Instance();
    _tutorialManager = TutorialManager::Instance;
}

void RestartController::RestartData() {
    // All of the progress goes, or none of it.
    SaveTransaction transaction;
    _equipmentRepository->SetDefaultCurrentEquipment();
    _fishRepository->SetDefaultFish();
    _hookRepository->SetDefaultHooks();
    _shipRepository->SetShipsDefault();
    _statisticsRepository->ResetStatistics();
    _treasureRepository->SetDefaultTreasures();
    transaction.Commit();
    if (_tutorialManager) _tutorialManager->LoadTutorialState();
    // What memory holds of the old progress goes too: the shop must not spend the old money.
    MainMenuManager::RefreshFromSave();
}
