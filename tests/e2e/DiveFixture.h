#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "Scenes/SceneRegistry.h"
#include "engine/testing/ScriptedInput.h"
#include "GameSystems.h"
#include "GeneralScripts/GameSceneManager.h"
#include "MenuScripts/MainMenuManager.h"
#include "StateNameController.h"
#include "Core/CurrentGameState.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "Core/Player/CollitionController.h"
#include "support/DatabaseFixture.h"

#include <memory>

// The real main scene on a new save, rendered offscreen at the game's logical size, with the
// frame systems of the game and a scripted finger.
class DiveFixture : public DatabaseFixture {
protected:
    static constexpr float kDt = 1.0f / 30.0f;
    static constexpr int kHookCapacity = 3;

    Application::Config MakeConfig() const override {
        Application::Config config = DatabaseFixture::MakeConfig();
        config.window = true;
        return config;
    }
    void SetUp() override {
        DatabaseFixture::SetUp();
        StateNameController::ResetToProgramStart();
        Assets::Scripts::Core::CurrentGameState::ResetToProgramStart();
        GameSystems::Install(*app);
        input = std::make_unique<ScriptedInput>(*app->GetSystem<InputSystem>());
        StartDatabase();
        // A hook that holds three, so a dive is several catches long.
        Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository::Instance().UpdateHookCapacity(kHookCapacity);
        SceneRegistry::RegisterAll();
        Scenes::LoadNow(SceneRegistry::kMainScene);
        hook = Scenes::Find("Hook");
        camera = Camera::main();
        ASSERT_NE(hook, nullptr);
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override {
        input.reset();
        DatabaseFixture::TearDown();
        StateNameController::ResetToProgramStart();
        Assets::Scripts::Core::CurrentGameState::ResetToProgramStart();
    }

    // The menu's Play button.
    static void StartDive() {
        GameObject* eventSystem = Scenes::Find("EventSystem");
        ASSERT_NE(eventSystem, nullptr);
        eventSystem->GetComponent<MainMenuManager>()->StartGame(GameSceneManager::SearchInactiveGameObject("MainMenuPanel"));
    }

    void Step(int frames = 1) { app->RunFrames(frames, kDt); }
    // For runs about the descent and the spawning alone: a new save's hook holds one creature,
    // so the first contact would end the dive.
    // Its first frame runs first, so it still holds its trap controller for what the keys do.
    void IgnoreContacts() {
        Step();
        hook->GetComponent<CollitionController>()->SetEnabled(false);
    }
    float HookY() const { return hook->transform().position().y; }
    float HookX() const { return hook->transform().position().x; }
    float CameraY() const { return camera->transform().position().y; }
    // Logical screen pixels (origin bottom-left) to the world x they show.
    float WorldX(float screenX) const { return camera->ScreenToWorldPoint({screenX, 640.0f, 0.0f}).x; }

    std::unique_ptr<ScriptedInput> input;
    GameObject* hook = nullptr;
    Camera* camera = nullptr;
};
