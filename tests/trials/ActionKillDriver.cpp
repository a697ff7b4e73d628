// Plays the game's own actions on the save in FISHING_DATA_DIR, windowless, in a loop: scripted
// dives in the main scene, and purchases and upgrades in the real shop. It says what it starts
// and what it has committed, one line each, so the kill trials can kill it at any moment and
// then check the save. What it does next depends only on the save, so a run on a killed file
// carries on with the same script.
//
//   action_kill_driver [actions]   stops after that many committed actions (default: 100000)

#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "Core/Player/CollitionController.h"
#include "DAL/DatabaseManager.h"
#include "DAL/Models/HookInfo.h"
#include "DAL/Models/ShipInfo.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "GameSystems.h"
#include "GeneralScripts/GameSceneManager.h"
#include "MenuScripts/MainMenuManager.h"
#include "MenuScripts/ShopScripts/ShopManager.h"
#include "Scenes/ObjectTemplates.h"
#include "Scenes/SceneRegistry.h"
#include "Scenes/ShopScene.h"
#include "StateNameController.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "trials/ActionScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Assets::Scripts::DAL::Repositories;
using Assets::Scripts::Core::CurrentGameState;

namespace {
constexpr float kDt = 1.0f / 30.0f;

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

class Driver {
public:
    explicit Driver(Application& app) : app_(app) {}

    void Run(int actions) {
        PrepareSave();
        Scenes::LoadNow(SceneRegistry::kMainScene);
        Step(2);
        Say("ready");
        while (done_ < actions) {
            if (NextAffordable()) Shop(actions);
            else Dive();
        }
    }

private:
    // A returning player's save: comic seen and tutorial done, so neither covers the menu.
    // Set again on a file killed before these were written; they are no part of the check.
    static void PrepareSave() {
        auto& statistics = StatisticsRepository::Instance();
        if (!statistics.GetComicCompleted()) statistics.SetComicCompleted();
        if (statistics.GetCurrentTutorialStep() != 7) statistics.UpdateCurrentTutorialStep(7);
        if (!statistics.GetTutorialCompleted()) statistics.SetTutorialCompleted();
    }

    void Step(int frames = 1) { app_.RunFrames(frames, kDt); }

    static GameObject* Named(const std::string& name) {
        GameObject* object = GameSceneManager::SearchInactiveGameObject(name);
        if (!object) throw std::runtime_error("no scene object " + name);
        return object;
    }
    static void Press(const std::string& name, const std::string& child = "") {
        GameObject* object = Named(name);
        if (!child.empty()) {
            Transform* found = object->transform().Find(child);
            if (!found) throw std::runtime_error("no " + child + " under " + name);
            object = &found->gameObject();
        }
        Button* button = object->GetComponent<Button>();
        if (!button) throw std::runtime_error(name + " is no button");
        button->onClick.Invoke();
    }

    void Committed(const std::string& what) {
        ++done_;
        Say("done " + what);
    }

    // One scripted dive: the same treasures and one creature against the hook, then its end.
    void Dive() {
        GameObject* eventSystem = Scenes::Find("EventSystem");
        if (!eventSystem) throw std::runtime_error("no main scene");
        eventSystem->GetComponent<MainMenuManager>()->StartGame(Named("MainMenuPanel"));
        auto* contacts = Scenes::Find("Hook")->GetComponent<CollitionController>();
        for (const char* name : ActionScript::kTreasures) {
            Treasure& treasure = Make<Treasure>(ObjectTemplates::Treasure());
            treasure.SetTreasureInformation(TreasureRow(name));
            contacts->OnTriggerEnter(*treasure.gameObject().GetComponent<BoxCollider>());
        }
        Fish& fish = Make<Fish>(ObjectTemplates::Fish());
        fish.SetFishInformation(FishRow(ActionScript::kFish));
        Say("begin dive");
        contacts->OnTriggerEnter(*fish.gameObject().GetComponent<BoxCollider>());
        // A hook for one ends the dive with that creature; a larger one at the end button.
        contacts->FinishGame();
        Committed("dive");
        for (int frames = 0; !Named("GameOverPanel")->activeInHierarchy(); ++frames) {
            if (frames > 30 * 5) throw std::runtime_error("the result panel never opened");
            Step();
        }
        Press("MenuButton");
        Step();
    }

    template <typename Kind>
    static Kind& Make(const Template& prefab) {
        GameObject& object = Instantiate(prefab, {0.0f, 2.0f, 0.0f}, glm::quat(1, 0, 0, 0), nullptr);
        if (!object.GetComponent<BoxCollider>()) object.AddComponent<BoxCollider>().isTrigger = true;
        return *object.GetComponent<Kind>();
    }
    static std::shared_ptr<Assets::Scripts::DAL::Models::Fish> FishRow(const std::string& name) {
        for (auto& row : FishRepository::Instance().GetFishes())
            if (row->Name == name) return row;
        throw std::runtime_error("no creature " + name);
    }
    static std::shared_ptr<Assets::Scripts::DAL::Models::Treasure> TreasureRow(const std::string& name) {
        for (auto& row : TreasureRepository::Instance().GetTreasures())
            if (row->Name == name) return row;
        throw std::runtime_error("no treasure " + name);
    }

    // What the script buys next, read from the save, when the money pays for it.
    static std::optional<ActionScript::Purchase> NextAffordable() {
        ActionScript::Progress progress;
        auto& equipment = CurrentEquipmentRepository::Instance();
        progress.lineLength = equipment.GetLineLength();
        progress.hookCapacity = equipment.GetHookCapacity();
        for (auto& row : HookRepository::Instance().GetHooks())
            if (row->IsBought) progress.hooksOwned = std::max(progress.hooksOwned, row->Id);
        for (auto& row : ShipRepository::Instance().GetShips())
            if (row->IsBought) progress.shipsOwned = std::max(progress.shipsOwned, row->Id);
        const auto next = ActionScript::NextPurchase(progress, HookPrices(), ShipPrices());
        if (!next || static_cast<float>(next->price) > StatisticsRepository::Instance().GetUserMoney())
            return std::nullopt;
        return next;
    }
    static ActionScript::Prices HookPrices() {
        ActionScript::Prices prices;
        for (auto& row : HookRepository::Instance().GetHooks()) prices[row->Id] = static_cast<int>(row->Price);
        return prices;
    }
    static ActionScript::Prices ShipPrices() {
        ActionScript::Prices prices;
        for (auto& row : ShipRepository::Instance().GetShips()) prices[row->Id] = static_cast<int>(row->Price);
        return prices;
    }

    // Into the real shop by its button, every purchase the money pays for, and back.
    void Shop(int actions) {
        Press("ShopButton");
        Step(3);
        if (Scenes::ActiveIndex() != SceneRegistry::kShopScene) throw std::runtime_error("the shop did not open");
        while (done_ < actions) {
            auto next = NextAffordable();
            if (!next) break;
            Say("begin " + next->What());
            switch (next->kind) {
                case ActionScript::Kind::Line: Press("LineLength", "BuyButton"); break;
                case ActionScript::Kind::Capacity: Press("HookCapacity", "BuyButton"); break;
                case ActionScript::Kind::Hook: PressCard("HookContent", next->id); break;
                case ActionScript::Kind::Ship: PressCard("BoatContent", next->id); break;
            }
            Committed(next->What());
            Step();
        }
        Press("BackButton");
        Step(3);
        if (Scenes::ActiveIndex() != SceneRegistry::kMainScene) throw std::runtime_error("the shop did not close");
    }
    static void PressCard(const std::string& list, int id) {
        for (auto& card : Named(list)->children()) {
            auto* ship = card->GetComponent<ShipInfo>();
            auto* hook = card->GetComponent<HookInfo>();
            if ((ship && ship->Id() == id) || (hook && hook->Id() == id)) {
                card->GetComponentInChildren<Button>(true)->onClick.Invoke();
                return;
            }
        }
        throw std::runtime_error("no card " + std::to_string(id) + " in " + list);
    }

    Application& app_;
    int done_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("FISHING_RESOURCES", FISHING_TEST_RESOURCES, 0);
    if (!std::getenv("FISHING_DATA_DIR")) {
        std::fputs("action_kill_driver: FISHING_DATA_DIR must name the save folder\n", stderr);
        return 2;
    }
    const int actions = argc > 1 ? std::atoi(argv[1]) : 100000;
    try {
        Application::Config config;
        config.window = false;
        config.seed = 1234;
        Application app(config);
        GameSystems::Install(app);
        DatabaseManager::CreateAndCheckAtStartup();
        if (!DatabaseManager::IsInitialized()) throw std::runtime_error("the start-up check failed");
        SceneRegistry::RegisterAll();
        Driver(app).Run(actions);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "action_kill_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}
