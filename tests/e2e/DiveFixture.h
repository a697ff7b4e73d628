#pragma once
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/MainSceneFixture.h"

// The real main scene rendered offscreen at the game's logical size, with a hook that holds three,
// so a dive is several catches long.
class DiveFixture : public MainSceneFixture {
protected:
    static constexpr int kHookCapacity = 3;

    Application::Config MakeConfig() const override {
        Application::Config config = MainSceneFixture::MakeConfig();
        config.window = true;
        return config;
    }
    void PrepareSave() override {
        MainSceneFixture::PrepareSave();
        Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository::Instance().UpdateHookCapacity(kHookCapacity);
    }
    void SetUp() override {
        MainSceneFixture::SetUp();
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
    }

    // For runs about the descent and the spawning alone, which a first contact would cut short.
    void IgnoreContacts() { contacts->SetEnabled(false); }
    // For runs whose outcome rests on the dive's own random draws, which the scenery's draws from
    // the same generator would shift.
    static void IgnoreScenery() {
        for (const char* name : {"AnimalSpawner", "CoralSpawner"})
            if (GameObject* spawner = Scenes::Find(name)) Destroy(*spawner);
    }

    float CameraY() const { return camera->transform().position().y; }
    // Logical screen pixels (origin bottom-left) to the world x they show.
    float WorldX(float screenX) const { return camera->ScreenToWorldPoint({screenX, 640.0f, 0.0f}).x; }

    Camera* camera = nullptr;
};
