#include "Core/Configuration/RestartController.h"

#include "DAL/SaveTransaction.h"
#include "Core/Configuration/Configuration.h"
#include "Core/Configuration/LanguageDropdown.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "engine/scene/Scenes.h"
#include "localization/LocalizationService.h"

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
    ShowDefaultSettings();
}

void RestartController::ShowDefaultSettings() {
    // The reset stored music and sound on and no language: the settings follow at once, not at the
    // next start, and the language is the one the game starts in without a choice.
    StateNameController::isMusicMuted = false;
    StateNameController::isSoundEffectsMuted = false;
    if (auto* configuration = Scenes::FindObjectOfType<Configuration>()) configuration->ShowFlags();
    if (LocalizationService* service = LocalizationService::TryInstance())
        service->SetSelectedLocale(service->StartupLocaleIndex());
    if (auto* dropdown = Scenes::FindObjectOfType<LanguageDropdown>()) dropdown->ShowSelectedLocale();
}
