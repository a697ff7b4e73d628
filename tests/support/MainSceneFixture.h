#pragma once
#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/AnimationLoader.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "Core/Player/CollitionController.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "GameSystems.h"
#include "Scenes/ObjectTemplates.h"
#include "Scenes/SceneRegistry.h"
#include "GeneralScripts/GameSceneManager.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/ScriptedInput.h"
#include "support/DatabaseFixture.h"

#include <algorithm>
#include <memory>
#include <string>

// The real main scene on a new save, windowless, with the game's frame systems, a scripted
// finger and keyboard, and helpers that put chosen creatures and treasures against the hook.
class MainSceneFixture : public DatabaseFixture {
protected:
    static constexpr float kDt = 1.0f / 30.0f;
    using FishRecord = Assets::Scripts::DAL::Models::Fish;
    using TreasureRecord = Assets::Scripts::DAL::Models::Treasure;

    void SetUp() override {
        DatabaseFixture::SetUp();
        GameSystems::Install(*app);
        input = std::make_unique<ScriptedInput>(*app->GetSystem<InputSystem>());
        StartDatabase();
        PrepareSave();
        SceneRegistry::RegisterAll();
        LoadScene();
    }
    // A later start of the game over the same save: a new application, the scene built afresh
    // (what the running game kept, its managers and player, goes with the old one).
    void RestartGame() {
        input.reset();
        app.reset();
        app = std::make_unique<Application>(MakeConfig());
        GameSystems::Install(*app);
        input = std::make_unique<ScriptedInput>(*app->GetSystem<InputSystem>());
        SceneRegistry::RegisterAll();
        LoadScene();
    }
    // Changes to the new save before the scene's first frame reads it: by default a player who has
    // seen the comic and finished the tutorial, so neither covers what a test looks at.
    virtual void PrepareSave() {
        auto& statistics = Assets::Scripts::DAL::Repositories::StatisticsRepository::Instance();
        statistics.SetComicCompleted();
        statistics.UpdateCurrentTutorialStep(7);
        statistics.SetTutorialCompleted();
    }
    // The scene (again), as a scene load builds it, and its first frame.
    void LoadScene() {
        Scenes::LoadNow(SceneRegistry::kMainScene);
        hook = Scenes::Find("Hook");
        ASSERT_NE(hook, nullptr);
        contacts = hook->GetComponent<CollitionController>();
        ASSERT_NE(contacts, nullptr);
        Step();  // first frames: the hook controller has read the dive's limits
    }
    // Any scene object by name, hidden ones too.
    static GameObject* Named(const std::string& name) {
        for (GameObject* root : Scenes::Roots())
            if (Transform* found = Search(root->transform(), name)) return &found->gameObject();
        return nullptr;
    }
    void TearDown() override {
        input.reset();
        DatabaseFixture::TearDown();
    }

    // The menu's Play button.
    static void StartDive() {
        GameObject* eventSystem = Scenes::Find("EventSystem");
        ASSERT_NE(eventSystem, nullptr);
        eventSystem->GetComponent<MainMenuManager>()->StartGame(GameSceneManager::SearchInactiveGameObject("MainMenuPanel"));
    }
    void Step(int frames = 1) { app->RunFrames(frames, kDt); }
    float HookY() const { return hook->transform().position().y; }
    float HookX() const { return hook->transform().position().x; }

    static std::shared_ptr<FishRecord> FishRow(const std::string& name) {
        for (auto& row : Assets::Scripts::DAL::Repositories::FishRepository::Instance().GetFishes())
            if (row->Name == name) return row;
        ADD_FAILURE() << "no creature " << name;
        return nullptr;
    }
    static std::shared_ptr<TreasureRecord> TreasureRow(const std::string& name) {
        for (auto& row : Assets::Scripts::DAL::Repositories::TreasureRepository::Instance().GetTreasures())
            if (row->Name == name) return row;
        ADD_FAILURE() << "no treasure " << name;
        return nullptr;
    }

    // Objects from the scene's own templates beside the hook (their clips play), carrying chosen rows.
    template <typename Kind>
    Kind& Make(const Template& prefab) {
        GameObject& object = Instantiate(prefab, {0.0f, 2.0f, 0.0f}, glm::quat(1, 0, 0, 0), nullptr);
        // The factory fits a box to the row's sprite; these get a plain one.
        if (!object.GetComponent<BoxCollider>()) object.AddComponent<BoxCollider>().isTrigger = true;
        return *object.GetComponent<Kind>();
    }
    Fish& MakeFish(const std::string& name) {
        Fish& fish = Make<Fish>(ObjectTemplates::Fish());
        fish.SetFishInformation(FishRow(name));
        PlayClip(fish, fish.fishInformation ? fish.fishInformation->Animation : "");
        return fish;
    }
    Treasure& MakeTreasure(const std::string& name) {
        Treasure& treasure = Make<Treasure>(ObjectTemplates::Treasure());
        treasure.SetTreasureInformation(TreasureRow(name));
        PlayClip(treasure, treasure.treasureInformation ? treasure.treasureInformation->Animation : "");
        return treasure;
    }
    // The row's own clip, as the factory sets it; none keeps the template's sway.
    static void PlayClip(Component& object, const std::string& address) {
        auto* loader = object.gameObject().GetComponent<AnimationLoader>();
        if (loader && !address.empty()) loader->animationClipAddress = address;
        else if (loader) loader->SetEnabled(false);
    }
    // A trap whose row names that effect.
    ::Trap& MakeTrap(int id, int effectId) {
        ::Trap& trap = Make<::Trap>(ObjectTemplates::Trap());
        trap.trapInformation = std::make_shared<Assets::Scripts::DAL::Models::Trap>();
        trap.trapInformation->Id = id;
        trap.trapInformation->EffectId = effectId;
        PlayClip(trap, "");
        return trap;
    }
    static Transform* Search(Transform& t, const std::string& name) {
        if (t.gameObject().name() == name) return &t;
        for (int i = 0; i < t.childCount(); ++i)
            if (Transform* found = Search(*t.GetChild(i), name)) return found;
        return nullptr;
    }
    // The contact as physics reports it.
    void Touch(Component& object) { contacts->OnTriggerEnter(*object.gameObject().GetComponent<BoxCollider>()); }

    std::unique_ptr<ScriptedInput> input;
    GameObject* hook = nullptr;
    CollitionController* contacts = nullptr;
};
