#pragma once
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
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

    // A finger's tap at a logical point, or on the middle of an object's rect.
    void Tap(glm::vec2 at) {
        input->TouchDown(7, at);
        Step();
        input->TouchUp(7, at);
        Step();
    }
    void Tap(GameObject* object) {
        ASSERT_NE(object, nullptr);
        const UiArea area = object->GetComponent<UiRect>()->canvasArea();
        Tap((area.min + area.max) * 0.5f);
    }
    void Tap(const std::string& name) {
        GameObject* object = Scenes::Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(object);
    }
    // Taps a menu button that loads a scene and steps until the scene is the active one: the last
    // frame stepped is the first the player saw of it. Returns that frame.
    SurfacePtr FirstFrameOf(const std::string& button, int scene) {
        GameObject* object = Scenes::Find(button);
        if (!object) return nullptr;
        const glm::vec2 at = object->GetComponent<UiRect>()->canvasArea().center();
        input->TouchDown(7, at);
        Step();
        input->TouchUp(7, at);
        for (int frames = 0; frames < 10 && Scenes::ActiveIndex() != scene; ++frames) Step();
        return Scenes::ActiveIndex() == scene ? Screenshot::Capture() : nullptr;
    }
    static bool SamePixels(const SurfacePtr& a, const SurfacePtr& b) {
        if (!a || !b || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
        return std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
    }

    // The holding finger follows the nearest creature below the hook, sideways.
    void Chase() {
        GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (GameObject* fish : Scenes::FindAllWithTag("Fish")) {
            const glm::vec3 p = fish->transform().position();
            const float dy = HookY() - p.y;
            if (dy < -0.5f || std::abs(p.x) > 3.5f) continue;
            const float d = std::abs(dy) + std::abs(p.x - HookX());
            if (d < best) best = d, nearest = fish;
        }
        const float x = nearest ? nearest->transform().position().x : 0.0f;
        input->TouchMove(1, {camera->WorldToScreenPoint({x, HookY(), 0.0f}).x, 900.0f});
    }
    // Holds in the water and steers to the creatures until the dive ends, then waits for the panel.
    void DiveUntilTheResult() {
        input->TouchDown(1, {360.0f, 900.0f});
        Step();
        for (int frames = 0; StateNameController::gameStarted && frames < 30 * 120; ++frames) {
            Chase();
            Step();
        }
        input->TouchUp(1, {360.0f, 900.0f});
        for (int frames = 0; !ResultShown() && frames < 30 * 5; ++frames) Step();
    }
    static bool ResultShown() {
        GameObject* panel = Scenes::Find("GameOverPanel");
        return panel && panel->activeInHierarchy();
    }

    float CameraY() const { return camera->transform().position().y; }
    // Logical screen pixels (origin bottom-left) to the world x they show.
    float WorldX(float screenX) const { return camera->ScreenToWorldPoint({screenX, 640.0f, 0.0f}).x; }

    Camera* camera = nullptr;
};
