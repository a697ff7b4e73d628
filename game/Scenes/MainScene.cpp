#include "Scenes/MainScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "Core/FinalTreasureManager.h"
#include "Core/ObjectsScripts/BoatAnimationLoader.h"
#include "Core/ObjectsScripts/FishSpawner.h"
#include "Core/ObjectsScripts/ObjectFactory.h"
#include "Core/ObjectsScripts/ObjectSpawner.h"
#include "Core/ObjectsScripts/TrapSpawner.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "Core/ObjectsScripts/TreasureSpawner.h"
#include "Core/Player/FishingLine.h"
#include "Core/Player/HookController.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/physics/RigidBody.h"
#include "Scenes/ObjectTemplates.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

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
    std::vector<GameObject*> spawnPoints;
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

GameObject& BuildCamera(World& world) {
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
            world.spawnPoints.push_back(&point);
        }
    }
    return cameraObject;
}

void BuildBoat(World& world) {
    GameObject& boat = GameObject::Create("BoatManager");
    AddSprite(boat, "Images/Boats/FirstBoat", MainScene::kBoatOrder);
    boat.transform().SetPosition({0.0f, 0.36f, 0.0f});
    boat.transform().SetLocalScale({1.1f, 1.1f, 1.0f});
    // The rod's tip on the first boat's picture, in its own units.
    GameObject& tip = boat.AddChild("RodTip");
    tip.transform().SetLocalPosition({0.53f, 0.55f, 0.0f});
    world.boat = &boat;
    world.rodTip = &tip;
    // Rocks with its template clip until the menu loads the chosen ship's own.
    ObjectTemplates::AddDefaultAnimator(boat);
    boat.AddComponent<BoatAnimationLoader>().animationClipAddress = "FirstBoat";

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

// After the hook controller, so the spawn area is where this frame's camera is.
void BuildSpawning(const World& world) {
    GameObject& factoryObject = GameObject::Create("ObjectFactory");
    auto& factory = factoryObject.AddComponent<ObjectFactory>();
    factory._fishObject = ObjectTemplates::Fish();
    factory._treasureObject = ObjectTemplates::Treasure();
    factory._trapObject = ObjectTemplates::Trap();
    factory._hook = world.hook;

    auto& fish = GameObject::Create("FishSpawner").AddComponent<FishSpawner>();
    auto& treasures = GameObject::Create("TreasureSpawner").AddComponent<TreasureSpawner>();
    auto& traps = GameObject::Create("TrapSpawner").AddComponent<TrapSpawner>();
    fish._objectFactory = &factory;
    treasures._objectFactory = &factory;
    traps._objectFactory = &factory;

    auto& spawner = GameObject::Create("ObjectSpawner").AddComponent<ObjectSpawner>();
    spawner._objectFactory = &factory;
    for (GameObject* point : world.spawnPoints) spawner.points.emplace_back(point);
    spawner.spawnTime = MainScene::kSpawnTime;
    spawner.fishSpawner = &fish;
    spawner.treasureSpawner = &treasures;
    spawner.trapSpawner = &traps;
}

// Resting on the sea floor at the end of the longest line; it gets its row on the first frame.
void BuildFinalTreasure() {
    GameObject& chest = GameObject::Create("FinalTreasure");
    chest.SetTag("Treasure");
    chest.SetLayer(MainScene::kObjectsLayer);
    chest.transform().SetPosition({0.0f, MainScene::kFinalTreasureY, 0.0f});
    AddSprite(chest, "Images/treasureImages/Chest", 0);
    chest.AddComponent<RigidBody>();
    chest.AddComponent<BoxCollider>().size = {1.2f, 0.9f};
    ObjectTemplates::AddDefaultAnimator(chest);
    auto& treasure = chest.AddComponent<Treasure>();
    treasure.isMoving = false;

    GameObject::Create("FinalTreasureManager").AddComponent<FinalTreasureManager>().FinalTreasure = &treasure;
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
    world.camera = &BuildCamera(world);
    BuildBoat(world);
    BuildHook(world);
    BuildSpawning(world);
    BuildFinalTreasure();
    BuildLine(world);
}
