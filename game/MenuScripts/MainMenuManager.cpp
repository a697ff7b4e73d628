/*
 * Carries the saved progress into the main scene and switches it between menu and dive. Start
 * fills the StateNameController values from the repositories and then builds the money label, the
 * hook picture and the boat from those values, so the read has to come first. Update only reads
 * global state and the hook's height to refresh the counters. StartGame and the two return methods
 * show and hide the panels, and the pending dive money they reset also decides how AdsManager pays
 * a rewarded video.
 */
#include "MenuScripts/MainMenuManager.h"

#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/BoatAnimationLoader.h"
#include "GeneralScripts/GameSceneManager.h"
#include "StateNameController.h"
#include "Utilities/SpriteMethods.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/Scenes.h"

#include <cmath>

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::HookRepository;
using Assets::Scripts::DAL::Repositories::ShipRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;
using Assets::Scripts::Utilities::SpriteMethods;

namespace {
// How far a ship's boat and thought bubble are shifted in x and y, and whether its animation clip
// is loaded. The defaults mean no shift and no clip.
struct ShipPlacement {
    glm::vec2 boat{0.0f};
    glm::vec2 thoughts{0.0f};
    bool loadsClip = false;
};

// Offsets from the places the scene gives the boat and the thought bubble.
ShipPlacement PlacementOf(std::int32_t shipId) {
    // An id without a case gets the defaults, so a ship added to the save appears at the scene's
    // own place, without a clip, until it has a row here.
    switch (shipId) {
        case 1: return {{0.0f, 0.0f}, {0.0f, 0.0f}, true};
        case 2: return {{0.0f, 0.0f}, {-0.4f, 0.0f}, false};
        case 3: return {{0.0f, 0.3f}, {-1.2f, 0.25f}, false};
        case 4: return {{-0.2f, 1.0f}, {1.6f, 0.35f}, true};
        case 5: return {{-0.4f, 0.5f}, {1.6f, 0.35f}, false};
        default: return {};
    }
}

// Sets an absolute position from the given start, so the object's current place does not matter; z
// is kept.
void Move(GameObject& object, glm::vec3 from, glm::vec2 by) {
    object.transform().SetPosition({from.x + by.x, from.y + by.y, from.z});
}
}  // namespace

std::string MainMenuManager::MoneyText(float money) { return NumberFormat::Plain(money) + " $"; }

// Goes through the Instance() calls rather than the fields taken in Start, because it is static
// and may run without a menu object.
void MainMenuManager::ReadSavedEquipmentAndMoney() {
    auto& equipment = CurrentEquipmentRepository::Instance();
    StateNameController::lineLength = equipment.GetLineLength();
    StateNameController::hookCapacity = equipment.GetHookCapacity();
    StateNameController::boatType = equipment.GetShipId();
    StateNameController::hookType = equipment.GetHookId();
    StateNameController::userMoney = StatisticsRepository::Instance().GetUserMoney();
}

// The globals are read first because ShowMoney prints the value in memory. The boat and hook
// pictures are not touched here.
void MainMenuManager::RefreshFromSave() {
    ReadSavedEquipmentAndMoney();
    CurrentGameState::SetMaxInfo();
    ShowMoney();
}

void MainMenuManager::ShowMoney() {
    if (GameObject* label = GameSceneManager::SearchInactiveGameObject("userMoney"))
        if (auto* text = label->GetComponent<Text>()) text->SetText(MoneyText(StateNameController::userMoney));
}

void MainMenuManager::Start() {
    _statisticsRepository = &StatisticsRepository::Instance();
    _currentEquipmentRepository = &CurrentEquipmentRepository::Instance();
    _hookRepository = &HookRepository::Instance();
    _shipRepository = &ShipRepository::Instance();
    // Everything below reads these globals: the money label, the hook's image path and the ship
    // search.
    ReadSavedEquipmentAndMoney();
    if (moneyText) moneyText->SetText(MoneyText(StateNameController::userMoney));
    auto hookSprite = SpriteMethods::LoadSprite(HookBaseImagePath +
                                                _hookRepository->GetHookImageById(StateNameController::hookType));
    if (Hook) SpriteMethods::ApplySpriteToGameObject(*Hook, hookSprite);
    // Last: a fault in the boat's set-up ends only that.
    LoadPlayerBoat();
}

// Looks up the row whose Id matches boatType, so _shipRepository and the globals must be set
// first. The offsets are added to the current positions, so each run shifts the boat and bubble
// again.
void MainMenuManager::LoadPlayerBoat() {
    std::shared_ptr<Assets::Scripts::DAL::Models::Ships> ship;
    for (auto& row : _shipRepository->GetShips())
        if (row->Id == StateNameController::boatType) {
            ship = row;
            break;
        }
    // With no matching row the scene keeps its own boat picture and places.
    if (!ship) {
        Log::Error("No se encontró el barco seleccionado.");
        return;
    }
    if (Boat) SpriteMethods::ApplySpriteToGameObject(*Boat, SpriteMethods::LoadSprite(BoatBaseImagePath + ship->Image));
    const ShipPlacement placement = PlacementOf(ship->Id);
    // Both read before either moves.
    const glm::vec3 boatAt = Boat ? Boat->transform().position() : glm::vec3(0.0f);
    // If the bubble hangs under the boat, reading it after the boat moved would add the boat's
    // offset to its own. For ship 4, a boat at (2, 1) goes to (1.8, 2) and a bubble at (3, 2) to
    // (4.6, 2.35).
    const glm::vec3 thoughtsAt = Thoughts ? Thoughts->transform().position() : glm::vec3(0.0f);
    if (Boat) Move(*Boat, boatAt, placement.boat);
    if (Thoughts) Move(*Thoughts, thoughtsAt, placement.thoughts);
    // Only ships 1 and 4 continue from here.
    if (!placement.loadsClip || !Boat) return;
    auto* loader = Boat->GetComponent<BoatAnimationLoader>();
    if (!loader) {
        Log::Error("Unhandled error while setting up the boat: \"" + Boat->name() + "\" has no animation loader");
        return;
    }
    // LoadAnimationClip takes no argument, so the address has to be in place before the call.
    loader->animationClipAddress = ship->Animation;
    loader->LoadAnimationClip();
}

void MainMenuManager::Update() {
    if (FishesCount)
        FishesCount->SetText(std::to_string(CurrentGameState::fishesCaugth.size()) + "/" +
                             std::to_string(StateNameController::hookCapacity));
    if (!Hook || !DepthCount) return;
    const float y = Hook->transform().position().y;
    // Depth is the hook's distance below y = 0, cut to whole metres: y = -12.7 reads "12m". At or
    // above 0 the label keeps its last text.
    if (y >= 0.0f) return;
    if (auto* label = DepthCount->GetComponentInChildren<Text>(true))
        label->SetText(std::to_string(static_cast<long long>(std::trunc(-y))) + "m");
}

void MainMenuManager::StartGame(GameObject* mainMenuPanel) {
    StateNameController::disableFishing = false;
    StateNameController::endGameButtonTriggered = false;
    StateNameController::gameStarted = true;
    StateNameController::playing = true;
    // Zero means no dive money is waiting to be doubled; AdsManager then treats a rewarded video
    // as a plain gift.
    StateNameController::x2ActualUserMoney = 0.0f;
    if (StatisticsPanel) StatisticsPanel->SetActive(true);
    if (mainMenuPanel) mainMenuPanel->SetActive(false);
    if (DepthCount) DepthCount->SetActive(true);
}

void MainMenuManager::HideDiveCounters() {
    if (DepthCount) DepthCount->SetActive(false);
    if (StatisticsPanel) StatisticsPanel->SetActive(false);
}

void MainMenuManager::ReturnToMainMenu(GameObject* mainMenuPanel) {
    HideDiveCounters();
    GameSceneManager::ManageRestart(Scenes::Find("GameOverPanel"));
    if (mainMenuPanel) mainMenuPanel->SetActive(true);
    StateNameController::userMoney = StatisticsRepository::Instance().GetUserMoney();
    // Cleared so that a video watched later from the menu does not pay for this dive again.
    StateNameController::x2ActualUserMoney = 0.0f;
    StateNameController::playing = false;
    if (moneyText) moneyText->SetText(MoneyText(StateNameController::userMoney));
}

// Prints the money in memory without reading the save, so the caller must have updated userMoney
// before.
void MainMenuManager::ReturnToMainMenuWithOutGivingMoney(GameObject* mainMenuPanel, Text* moneyText) {
    // The dive's counters would stay over the menu's title.
    if (auto* menu = Scenes::FindObjectOfType<MainMenuManager>()) menu->HideDiveCounters();
    GameSceneManager::ManageRestart(Scenes::Find("GameOverPanel"));
    if (mainMenuPanel) mainMenuPanel->SetActive(true);
    if (moneyText) moneyText->SetText(MoneyText(StateNameController::userMoney));
}
