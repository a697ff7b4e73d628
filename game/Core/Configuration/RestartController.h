/*
 * Declares the reset of the saved game. OnCreate collects the repositories and the tutorial
 * manager, RestartData writes the defaults in one transaction, and ShowDefaultSettings then brings
 * the settings in memory and on screen into line.
 */
#pragma once
#include "Core/Tutorial/TutorialManager.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// Resets all saved progress to the defaults, from the settings' reset button.
class RestartController : public Behaviour {
public:
    // Borrowed pointers, null until OnCreate; RestartData uses them unchecked, so it must not run
    // earlier.
    Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository* _equipmentRepository = nullptr;
    Assets::Scripts::DAL::Repositories::FishRepository* _fishRepository = nullptr;
    Assets::Scripts::DAL::Repositories::HookRepository* _hookRepository = nullptr;
    Assets::Scripts::DAL::Repositories::ShipRepository* _shipRepository = nullptr;
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;
    Assets::Scripts::DAL::Repositories::TreasureRepository* _treasureRepository = nullptr;
    // May be empty; the tutorial state is then not reloaded.
    Ref<TutorialManager> _tutorialManager;

    void OnCreate() override;
    void RestartData();

private:
    void ShowDefaultSettings();
};
