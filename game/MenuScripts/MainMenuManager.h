#pragma once
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// Connects the saved progress with the main scene: on its first frame it copies the saved
// equipment and money into the global flags and dresses the scene with them, every frame it keeps
// the dive's counters, and it moves the player between the menu and a dive.
class MainMenuManager : public Behaviour {
public:
    // Scene settings.
    Ref<Text> moneyText;
    Ref<Text> FishesCount;
    Ref<GameObject> Hook;
    Ref<GameObject> Boat;
    Ref<GameObject> Thoughts;
    Ref<GameObject> DepthCount;
    Ref<GameObject> StatisticsPanel;
    const std::string BoatBaseImagePath = "Images/Boats/";
    const std::string HookBaseImagePath = "Images/HookImages/";

    // Taken on the first frame.
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;
    Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository* _currentEquipmentRepository = nullptr;
    Assets::Scripts::DAL::Repositories::HookRepository* _hookRepository = nullptr;
    Assets::Scripts::DAL::Repositories::ShipRepository* _shipRepository = nullptr;

    // Reads the save: the database's start-up check has run before the scene was built.
    void Start() override;
    void Update() override;

    // Bound to the menu's Play button.
    void StartGame(GameObject* mainMenuPanel);
    // Back from a dive's result panel: clean-up, the menu shown, the money read again from the save.
    void ReturnToMainMenu(GameObject* mainMenuPanel);
    // The dive's depth and catch counters, which would stay over the menu's title.
    void HideDiveCounters();
    // After the doubled-money reward, which has just read the money again: the clean-up, the
    // dive's counters hidden and the menu shown; the playing flag stays until the next start.
    static void ReturnToMainMenuWithOutGivingMoney(GameObject* mainMenuPanel, Text* moneyText);
    // The saved ship's picture, place and clip.
    void LoadPlayerBoat();

    // The saved equipment and money into the global values (line length, capacity, ship, hook, money).
    static void ReadSavedEquipmentAndMoney();
    // After the save was changed behind the menu's back (a reset, a skipped tutorial): the global
    // values, the dive's limits and the money shown, read again.
    static void RefreshFromSave();
    // The money in memory on the menu's money label ("userMoney"), wherever it changed.
    static void ShowMoney();

    // Money as the menus show it: "{0} $".
    static std::string MoneyText(float money);
};
