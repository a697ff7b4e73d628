#include "Scenes/MainScene.h"

#include "AudioClip.h"
#include "AudioSource.h"
#include "BoxCollider.h"
#include "Camera.h"
#include "Core/Player/FishingLine.h"
#include "Core/Player/HookController.h"
#include "GameObject.h"
#include "Log.h"
#include "Resources.h"
#include "SpriteMask.h"
#include "SpriteRenderer.h"

#include <string>

namespace {

SpriteRenderer& AddSprite(GameObject& object, const std::string& path, int sortingOrder) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::LoadSprite(path);
    if (!renderer.sprite) Log::Error("Missing scene sprite: " + path);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

// Scales an object so its sprite spans `width` by `height` metres.
void Span(GameObject& object, float width, float height) {
    auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    const glm::vec3 size = renderer->sprite->bounds().size;
    object.transform().SetLocalScale({width / size.x, height / size.y, 1.0f});
}

struct World {
    GameObject* camera = nullptr;
    GameObject* boat = nullptr;
    GameObject* rodTip = nullptr;
    GameObject* hook = nullptr;
};

constexpr float kSeaWidth = 12.0f;

void BuildSkyAndSea() {
    GameObject& sky = GameObject::Create("Sky");
    AddSprite(sky, "Images/Scene/Sky", MainScene::kSkyOrder);
    Span(sky, kSeaWidth, 8.0f);
    sky.transform().SetPosition({0.0f, 4.0f, 0.0f});

    // Lit from above: one gradient down to the depth where the light is gone.
    GameObject& sea = GameObject::Create("Background");
    AddSprite(sea, "Images/Scene/Sea", MainScene::kSeaOrder);
    Span(sea, kSeaWidth, MainScene::kLitSeaDepth);
    sea.transform().SetPosition({0.0f, -MainScene::kLitSeaDepth / 2.0f, 0.0f});

    // What the reduced vision shows outside its mask; switched on only then.
    GameObject& copy = GameObject::Create("BackgroundCopy");
    AddSprite(copy, "Images/Scene/SeaDark", MainScene::kSeaCopyOrder);
    Span(copy, kSeaWidth, MainScene::kLitSeaDepth);
    copy.transform().SetPosition({0.0f, -MainScene::kLitSeaDepth / 2.0f, 0.0f});
    copy.SetActive(false);

    // Below the light, the same dark water down past the final treasure.
    const float deepTop = -MainScene::kLitSeaDepth;
    const float deepBottom = MainScene::kFinalTreasureY - 50.0f;
    GameObject& deep = GameObject::Create("DeepSea");
    AddSprite(deep, "Images/Scene/SeaDeep", MainScene::kDeepSeaOrder);
    Span(deep, kSeaWidth, deepTop - deepBottom + 1.0f);
    deep.transform().SetPosition({0.0f, (deepTop + deepBottom) / 2.0f, 0.0f});

    // The round window around the hook while vision is reduced.
    GameObject& mask = GameObject::Create("VisionMask");
    auto& spriteMask = mask.AddComponent<SpriteMask>();
    spriteMask.sprite = Resources::LoadSprite("Images/Scene/VisionMask");
    mask.transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    mask.SetActive(false);
}

GameObject& BuildCamera() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = MainScene::kCameraSize;
    camera.backgroundColor = Color{0.02f, 0.05f, 0.12f, 1.0f};
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});

    // Children of the camera, so the spawn area goes down with the view.
    const float xs[] = {-MainScene::kSpawnEdgeX, MainScene::kSpawnEdgeX};
    const float ys[] = {MainScene::kSpawnBottom, MainScene::kSpawnTop};
    int n = 0;
    for (float x : xs) {
        for (float y : ys) {
            GameObject& point = cameraObject.AddChild("SpawnPoint" + std::to_string(++n));
            point.transform().SetLocalPosition({x, y, 10.0f});
        }
    }
    return cameraObject;
}

void BuildBoat(World& world) {
    GameObject& boat = GameObject::Create("BoatManager");
    AddSprite(boat, "Images/Boats/FirstBoat", MainScene::kBoatOrder);
    boat.transform().SetPosition({0.0f, 0.42f, 0.0f});
    boat.transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    // The rod's tip on the first boat's picture, in its own units.
    GameObject& tip = boat.AddChild("RodTip");
    tip.transform().SetLocalPosition({0.53f, 0.55f, 0.0f});
    world.boat = &boat;
    world.rodTip = &tip;

    GameObject& waves = GameObject::Create("BoatWaves");
    AddSprite(waves, "Images/Scene/BoatWaves", MainScene::kWavesOrder);
    Span(waves, kSeaWidth, 1.4f);
    waves.transform().SetPosition({0.0f, -0.35f, 0.0f});
}

void BuildHook(World& world) {
    GameObject& hook = GameObject::Create("Hook");
    AddSprite(hook, "Images/HookImages/HookBase2", MainScene::kHookOrder);
    hook.transform().SetPosition({0.0f, MainScene::kHookStartY, 0.0f});
    auto& collider = hook.AddComponent<BoxCollider>();
    collider.isTrigger = true;
    collider.size = {0.5f, 0.8f};
    // The first-descent sound.
    auto& audio = hook.AddComponent<AudioSource>();
    audio.clip = AudioClip::Load("Audio/Effects/Splash");
    world.hook = &hook;

    GameObject& player = GameObject::Create("HookController");
    auto& controller = player.AddComponent<HookController>();
    controller.hook = &hook;
    controller.mainCamera = world.camera->GetComponent<Camera>();
}

// Last in the scene, so it reads the hook where this frame's input has put it.
void BuildLine(const World& world) {
    GameObject& line = GameObject::Create("FishingLine");
    AddSprite(line, "Images/Scene/Line", MainScene::kLineOrder);
    auto& fishingLine = line.AddComponent<FishingLine>();
    fishingLine.rodTip = world.rodTip;
    fishingLine.hook = world.hook;
}

}  // namespace

void MainScene::Build() {
    World world;
    BuildSkyAndSea();
    world.camera = &BuildCamera();
    BuildBoat(world);
    BuildHook(world);
    BuildLine(world);
}
