/*
 * Handles everything that happens to the hook during a dive. Touches arrive in OnTriggerEnter, are
 * sorted by tag, and the handlers record the catch in CurrentGameState, whose lists later fill the
 * result rows. A full hook, piled-up traps, the final treasure, a key or the end button all lead
 * to FinishGame. From there control runs one way: save, remove the effects, haul the hook up, show
 * the results. The StateNameController flags are shared state, above all gameStarted, which must
 * be true for a touch to count or a dive to end.
 */
#include "Core/Player/CollitionController.h"

#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "Core/Traps/TrapController.h"
#include "DAL/Repositories/EffectRepository.h"
#include "DAL/Repositories/EffectTypeRepository.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "Utilities/SpriteMethods.h"
#include "ads/RewardedVideoService.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "localization/LocalizedLabel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

using Assets::Scripts::Core::CurrentGameState;
using TrapRecord = Assets::Scripts::DAL::Models::Trap;
using Assets::Scripts::DAL::Repositories::EffectRepository;
using Assets::Scripts::DAL::Repositories::EffectTypeRepository;
using Assets::Scripts::Utilities::SpriteMethods;

namespace {
// Compared with the Id of the caught treasures when the results are shown, while
// ManageTreasureTriggered ends the dive by the Name "FinalTreasure". The row needs both values for
// the dive to stop and the end panel to follow.
constexpr int kFinalTreasureId = 12;

// The catch of one kind, in the order its name was first caught; the record is the last one seen.
template <typename Record>
struct Group {
    std::string name;
    std::shared_ptr<Record> record;
    int count = 0;
};

// The linear search keeps the groups in first-caught order, which a map sorted by name would lose.
// Catching A, B, A gives A with count 2 and the third record, then B with count 1. The records
// must not be null, since Name is read directly; an empty catch gives no groups.
template <typename Record>
std::vector<Group<Record>> GroupByName(const std::vector<std::shared_ptr<Record>>& caught) {
    std::vector<Group<Record>> groups;
    for (const auto& record : caught) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.name == record->Name; });
        if (it == groups.end()) {
            groups.push_back({record->Name, record, 1});
        } else {
            it->record = record;
            ++it->count;
        }
    }
    return groups;
}

// Null for an id without a line, so the caller has to test the result before logging it.
const char* SimulatedTrapLine(int effectId) {
    switch (effectId) {
        case 1: return "Falla siguiente pez";
        case 2: return "Reduce visión";
        case 3: return "Se vuela el último pez";
        case 4: return "Reducción de velocidad";
        case 5: return "No puedes pescar";
        case 6: return "Detenido!!";
        default: return nullptr;
    }
}
}  // namespace

// The trap controller and the audio source must sit on the same object as this component. A
// missing one is tolerated: PlaySound then does nothing, and trap effects are recorded but not
// applied.
void CollitionController::Start() {
    trapController = gameObject().GetComponent<TrapController>();
    audioController = gameObject().GetComponent<AudioSource>();
    GameObject* eventSystem = Scenes::Find("EventSystem");
    if (eventSystem) mainMenuManager = eventSystem->GetComponent<MainMenuManager>();
    if (!mainMenuManager) Log::Error("No se encontró el objeto 'MainMenuManager' en la escena.");
}

void CollitionController::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Delete)) FinishGame();
    // The array index plus one is the effect id, so Alpha1 starts effect 1 and Alpha6 effect 6.
    const KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                              KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6};
    for (int i = 0; i < 6; ++i)
        if (Input::GetKeyDown(digits[i])) SimulateTrapByKey(i + 1);
}

void CollitionController::OnTriggerEnter(BoxCollider& other) {
    // From the end of a dive until the next one starts, the haul-up included, nothing is caught.
    if (!StateNameController::gameStarted) return;
    if (other.CompareTag("Fish")) ManageFishTriggered(other);
    else if (other.CompareTag("Trap")) ManageTrapTriggered(other);
    else if (other.CompareTag("Treasure")) ManageTreasureTriggered(other);
}

void CollitionController::InvokeFinishGame() {
    // Set before the dive ends because ManageFishTriggered reads it and refuses fish from then on.
    StateNameController::endGameButtonTriggered = true;
    FinishGame();
}

// All effects share one audio source, so a new sound takes the place of the clip set before it.
void CollitionController::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (StateNameController::isSoundEffectsMuted || !audioController) return;
    audioController->clip = clip;
    audioController->Play();
}

// Counts the recorded fish, not the scene objects, and tests for equality with the limit. With a
// limit of 3, two fish leave room and the third fills the hook.
bool CollitionController::HookIsFull() const {
    return static_cast<std::int64_t>(CurrentGameState::fishesCaugth.size()) == CurrentGameState::maxFishCount;
}

// Counts by tag because children of the hook that are not caught fish must not use up room.
int CollitionController::FishCount() const {
    const Transform& hook = transform();
    int count = 0;
    for (int i = 0; i < hook.childCount(); ++i)
        if (hook.GetChild(i)->gameObject().CompareTag("CaughtFish")) ++count;
    return count;
}

void CollitionController::ManageFishTriggered(BoxCollider& other) {
    // A pending miss is used up by this touch and the fish swims on. It is tested first, so the
    // touch spends it even while fishing is disabled. ManageTreasureTriggered spends the same
    // flag, so one miss covers either a fish or a treasure.
    if (StateNameController::missNextCatch) {
        StateNameController::missNextCatch = false;
        return;
    }
    if (StateNameController::disableFishing || StateNameController::endGameButtonTriggered || HookIsFull()) return;
    GameObject& creature = other.gameObject();
    auto* fish = creature.GetComponent<Fish>();
    if (!fish) return;
    fish->OnObjectCaugth();
    fish->StopMovement();
    // The swim clip adds its offsets on top of the pose; the hang pose below must stay as set.
    if (auto* animator = creature.GetComponent<Animator>()) animator->SetEnabled(false);
    // The new tag makes FishCount include this creature, and OnTriggerEnter no longer takes it for
    // a free fish.
    creature.SetTag("CaughtFish");
    CurrentGameState::AddFish(fish->fishInformation);
    PlaySound(BubbleSound);

    // On an arc of radius 0.2 around the point 0.6 below the hook, 20 degrees further per child.
    Transform& hook = transform();
    // Read before the fish becomes a child, so the first one on a childless hook gets 0 degrees.
    // With two children the angle is 40 degrees, which puts the fish about 0.15 to the left of the
    // hook and 0.73 below it.
    const float angle = glm::radians(20.0f * static_cast<float>(hook.childCount()));
    const glm::vec3 p = hook.position();
    creature.transform().SetPosition({p.x - 0.2f * std::cos(angle), p.y - 0.6f - 0.2f * std::sin(angle), p.z});
    creature.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    creature.transform().SetParent(&hook, true);
    if (auto* renderer = creature.GetComponent<SpriteRenderer>()) renderer->sortingOrder = -1;

    // Comes after SetParent so that the fish just caught is counted; the one that reaches the
    // limit ends the dive at once.
    if (FishCount() >= CurrentGameState::maxFishCount) FinishGame();
}

// Traps ignore disableFishing and leave a pending miss unspent; only a full hook keeps them from
// acting. When the effect rows cannot be found, the trap stays in the water, neither reported as
// caught nor destroyed.
void CollitionController::ManageTrapTriggered(BoxCollider& other) {
    if (HookIsFull()) return;
    auto* trap = other.gameObject().GetComponent<Trap>();
    if (!trap || !trap->trapInformation) return;
    if (!StartTrapEffect(trap->trapInformation, false)) return;
    trap->OnObjectCaugth();
    Destroy(other.gameObject());
}

// Builds a record that belongs to no scene object and sends it down the same path as a touched
// trap, so it enters the dive's lists and can end the dive through the pile-up test.
void CollitionController::SimulateTrapByKey(int effectId) {
    auto record = std::make_shared<TrapRecord>();
    record->Id = effectId;
    record->EffectId = effectId;
    StartTrapEffect(record, true);
}

bool CollitionController::StartTrapEffect(const std::shared_ptr<TrapRecord>& record, bool simulated) {
    // Both rows are looked up before anything is recorded, so a failed lookup leaves the lists
    // untouched and plays no sound.
    auto effect = EffectRepository::Instance().GetEffectById(record->EffectId);
    auto effectType = effect ? EffectTypeRepository::Instance().GetEffectById(effect->EffectTypeId) : nullptr;
    if (!effect || !effectType) return false;
    CurrentGameState::AddTrap(record);
    CurrentGameState::AddEffectType(effectType);
    PlaySound(BrokenToolSound);

    const char* line = simulated ? SimulatedTrapLine(record->EffectId) : nullptr;
    if (line) Log::Info(line);
    TrapController* traps = trapController.Get();
    const std::int32_t id = record->Id;
    const std::string& name = effect->Name;
    const float strength = effect->Strength;
    switch (record->EffectId) {
        case 1:
            if (traps) traps->ApplyMissNextCatch(id, name, effectType);
            break;
        case 2:
            if (traps) traps->ApplyReduceVisionRange(id, strength, name, effectType);
            break;
        case 3:
            // An escape trap on an empty hook ends the dive.
            if (CurrentGameState::fishesCaugth.empty()) FinishGame();
            if (traps) traps->ApplyEscapeLastFish(id, name, effectType);
            break;
        case 4:
            if (traps) traps->ApplyReduceHookSpeed(id, name, strength, effectType);
            break;
        case 5:
            if (traps) traps->ApplyDisableFishing(id, name, strength, effectType);
            break;
        case 6:
            if (traps) traps->ApplyStopHookMovement(id, name, strength, effectType);
            break;
        default: Log::Warning("Efecto desconocido: " + std::to_string(record->EffectId)); break;
    }
    // Three active traps end the dive, and so do two of the same effect. If the empty-hook case
    // above has already ended it, FinishGame returns at its gameStarted check.
    if (StateNameController::activeTrapQuantity > 2 || StateNameController::sameEffectActiveTrapCount >= 2)
        FinishGame();
    return true;
}

void CollitionController::ManageTreasureTriggered(BoxCollider& other) {
    if (StateNameController::missNextCatch) {
        StateNameController::missNextCatch = false;
        return;
    }
    if (StateNameController::disableFishing || HookIsFull()) return;
    auto* treasure = other.gameObject().GetComponent<Treasure>();
    if (!treasure || !treasure->treasureInformation) return;
    // A shared copy of the pointer keeps the row alive for the name test below, whatever happens
    // to the treasure object after Destroy.
    const auto record = treasure->treasureInformation;
    treasure->StopMovement();
    CurrentGameState::AddTreasure(record);
    PlaySound(CoinSound);
    ShowTreasurePanel(record->Name, record->Price);
    treasure->OnObjectCaugth();
    Destroy(other.gameObject());
    // Tested last, so the final treasure is already in the list when FinishGame saves the dive.
    if (record->Name == "FinalTreasure") FinishGame();
}

void CollitionController::ShowTreasurePanel(const std::string& name, float price) {
    if (!treasureInfoPrefabPanel) return;
    GameObject& panel = Instantiate(treasureInfoPrefabPanel, canvasParent ? &canvasParent->transform() : nullptr);
    // Stacked below the panels already shown; slots are not closed up when one goes.
    if (auto* rect = panel.GetComponent<UiRect>()) {
        // The first panel sits 80 above the template's position, the second 70 below it and the
        // third 220 below it, as each step is -150.
        const glm::vec2 at = rect->anchoredPosition;
        rect->anchoredPosition = {at.x, at.y + 80.0f + yOffsetStep * static_cast<float>(activeTreasurePanels)};
    }
    if (Transform* money = panel.transform().Find("TreasureMoney")) {
        GameObject& label = money->gameObject();
        auto* binding = label.GetComponent<LocalizedLabel>();
        if (!binding) binding = &label.AddComponent<LocalizedLabel>();
        const std::string priceText = NumberFormat::Plain(price) + "$";
        // The price text is captured by value because the label keeps this function after
        // ShowTreasurePanel has returned. The record's name serves as the key in the "Treasures"
        // table, and the price goes on a second line.
        binding->format = [priceText](const std::string& text) { return text + "\n" + priceText; };
        binding->SetTable("Treasures");
        binding->SetEntry(name);
    }
    ++activeTreasurePanels;
    StartRoutine(DestroyPanelAfterSeconds(Ref<GameObject>(&panel), 4.0f));
}

// The panel may be gone by the time the wait ends, so its reference is tested first. The count
// drops either way, and never below zero.
Routine CollitionController::DestroyPanelAfterSeconds(Ref<GameObject> panel, float seconds) {
    co_await WaitSeconds{seconds};
    if (panel) Destroy(*panel);
    activeTreasurePanels = std::max(0, activeTreasurePanels - 1);
}

void CollitionController::FinishGame() {
    if (!StateNameController::gameStarted) return;
    PlaySound(FishLineSoundExtended);
    // Cleared on each ending so that an earlier failed save does not hide the total of this dive.
    catchUnsaved_ = false;
    try {
        CurrentGameState::EndGame();
    } catch (const std::exception& e) {
        // A failed save must not leave the player stuck in a dive that can never end, nor show a
        // total that the save does not hold.
        StateNameController::gameStarted = false;
        CurrentGameState::obtainedMoney = 0.0f;
        catchUnsaved_ = true;
        Log::Error(std::string("The catch of this dive could not be saved: ") + e.what());
    }
    // Runs after a failed save too, as do the haul-up and the result panel. The money is handed
    // over by value, so the panel shows the amount as it stood here.
    if (trapController) trapController->RemoveAllEffects();
    StartRoutine(MoveHookGradually(3.0f, 2.0f, CurrentGameState::obtainedMoney));
}

Routine CollitionController::MoveHookGradually(float targetYPosition, float duration, float money) {
    Transform& hook = transform();
    const float startY = hook.position().y;
    float elapsedTime = 0.0f;
    while (elapsedTime < duration) {
        const float t = std::clamp(elapsedTime / duration, 0.0f, 1.0f);
        const glm::vec3 p = hook.position();
        // Only y is driven; x is read again each frame, so a sideways move made meanwhile is kept.
        // From -17 to 3 in 2 seconds, the hook is at -12 after half a second.
        hook.SetPosition({p.x, startY + (targetYPosition - startY) * t, p.z});
        elapsedTime += Time::deltaTime;
        co_await NextFrame{};
    }
    const glm::vec3 p = hook.position();
    // The loop ends without drawing the full step, so the hook is set exactly on its target here.
    hook.SetPosition({p.x, targetYPosition, p.z});
    ShowGameOverPanel(money);
}

void CollitionController::ShowGameOverPanel(float money) {
    if (boatWaves) boatWaves->SetActive(false);
    if (statisticsPanel) statisticsPanel->SetActive(false);
    for (GameObject* behind : {thougthsManager.Get(), boatManager.Get()})
        if (behind)
            if (auto* renderer = behind->GetComponent<SpriteRenderer>()) renderer->sortingOrder = -1;
    if (gameOverPanel) gameOverPanel->SetActive(true);
    if (coinText) {
        coinText->SetText("Total: " + NumberFormat::Plain(money));
        coinText->gameObject().SetActive(!catchUnsaved_);
    }
    if (saveFailedNotice) saveFailedNotice->SetActive(catchUnsaved_);
    if (doubleMoneyButton) doubleMoneyButton->SetActive(!catchUnsaved_);
    // Zero after a failed save, so that no unpaid amount is left there to be doubled.
    StateNameController::x2ActualUserMoney = catchUnsaved_ ? 0.0f : money;

    const auto fishes = GroupByName(CurrentGameState::fishesCaugth);
    const auto treasures = GroupByName(CurrentGameState::treasuresCaugth);
    const bool finalTreasure = std::any_of(CurrentGameState::treasuresCaugth.begin(),
                                           CurrentGameState::treasuresCaugth.end(),
                                           [](const auto& t) { return t->Id == kFinalTreasureId; });
    if (GameObject* content = Scenes::Find("Content")) {
        for (const auto& g : fishes)
            AddResultRow(*content, "Images/fishImages/" + g.record->Image, g.count, g.record->Price);
        for (const auto& g : treasures)
            AddResultRow(*content, "Images/treasureImages/" + g.record->Image, g.count, g.record->Price);
    }
    if (finalTreasure) StartRoutine(ShowEndGameWithDelay());
}

// The price shown is that of one catch, not multiplied by the count. Children the template lacks
// are skipped.
void CollitionController::AddResultRow(GameObject& content, const std::string& imagePath, int count, float price) {
    if (!ObjectOnGameOverPanel) return;
    GameObject& row = Instantiate(ObjectOnGameOverPanel, &content.transform());
    row.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    row.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    Transform& t = row.transform();
    if (t.childCount() > 0)
        if (auto* image = t.GetChild(0)->gameObject().GetComponent<Image>())
            image->sprite = SpriteMethods::LoadSprite(imagePath);
    if (t.childCount() > 1)
        if (auto* text = t.GetChild(1)->gameObject().GetComponent<Text>())
            text->SetText("x " + std::to_string(count) + " ..................$" + NumberFormat::Plain(price));
}

Routine CollitionController::ShowEndGameWithDelay() {
    co_await WaitSeconds{1.7f};
    // A video for the dive's money plays on: its reward pays the dive and takes the player to
    // the menu, so the return waits for it.
    co_await WaitUntil{[] {
        const RewardedVideoService* video = RewardedVideoService::TryInstance();
        return !video || !video->IsShowing();
    }};
    // If the results are still open, the player is taken to the menu first. If they are closed,
    // the end panel appears only when the menu is already showing.
    if (gameOverPanel && gameOverPanel->activeInHierarchy()) {
        if (mainMenuManager) mainMenuManager->ReturnToMainMenu(MainMenuPanel.Get());
    } else if (!MainMenuPanel || !MainMenuPanel->activeInHierarchy()) {
        // Played again: the panel would pull the player out of the new dive.
        co_return;
    }
    // Left by the menu or by a doubled reward, the end of the game is still told once.
    if (EndGamePanel) EndGamePanel->SetActive(true);
}
