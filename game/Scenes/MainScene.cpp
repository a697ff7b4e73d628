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
#include "Core/Player/CollitionController.h"
#include "Core/Player/HookController.h"
#include "Core/Effects/EffectDisplayManager.h"
#include "Core/Traps/TrapController.h"
#include "Core/Configuration/Configuration.h"
#include "Core/Configuration/LanguageDropdown.h"
#include "Core/Configuration/LanguageLoader.h"
#include "Core/Configuration/RestartController.h"
#include "Core/Configuration/ToggleActions.h"
#include "Core/CurrentGameState.h"
#include "Core/Tutorial/TutorialController.h"
#include "Core/Tutorial/TutorialManager.h"
#include "GeneralScripts/GameSceneManager.h"
#include "GeneralScripts/MusicPlayer.h"
#include "MonetizationScripts/AdsManager.h"
#include "MonetizationScripts/DonationsManager.h"
#include "purchasing/PurchaseService.h"
#include "Scenes/MonetizationUi.h"
#include "Scenes/SettingsUi.h"
#include "Scenes/ShownWhile.h"
#include "Scenes/ActivationWatch.h"
#include "StateNameController.h"
#include "Scenes/TutorialTrigger.h"
#include "Scenes/TutorialUi.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "MenuScripts/MainMenuManager.h"
#include "Scenes/Decoration.h"
#include "Scenes/MainSceneUi.h"
#include "Scenes/MaskInteractionFollower.h"
#include "Scenes/RodRig.h"
#include "Scenes/SceneRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/physics/RigidBody.h"
#include "Scenes/ObjectTemplates.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <functional>
#include <memory>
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
    GameObject* waves = nullptr;
    GameObject* thoughts = nullptr;
    SpriteRenderer* sea = nullptr;
    SpriteRenderer* seaCopy = nullptr;
    SpriteMask* visionMask = nullptr;
    MainSceneUi::Parts ui;
};

constexpr float kSeaWidth = 12.0f;

void BuildSkyAndSea(World& world) {
    GameObject& sky = GameObject::Create("Sky");
    AddSprite(sky, "Images/Scene/Sky", MainScene::kSkyOrder);
    Span(sky, kSeaWidth, 8.0f);
    sky.transform().SetPosition({0.0f, 4.0f, 0.0f});

    // Lit from above: one gradient down to the depth where the light is gone.
    GameObject& sea = GameObject::Create("Background");
    world.sea = &AddSprite(sea, "Images/Scene/Sea", MainScene::kSeaOrder);
    Span(sea, kSeaWidth, MainScene::kLitSeaDepth);
    sea.transform().SetPosition({0.0f, -MainScene::kLitSeaDepth / 2.0f, 0.0f});

    // Below the light, the same dark water down past the final treasure; masked like the sea
    // above it while vision is reduced.
    const float deepTop = -MainScene::kLitSeaDepth;
    const float deepBottom = MainScene::kFinalTreasureY - 50.0f;
    const float deepHeight = deepTop - deepBottom + 1.0f;
    GameObject& deep = GameObject::Create("DeepSea");
    AddSprite(deep, "Images/Scene/SeaDeep", MainScene::kDeepSeaOrder);
    Span(deep, kSeaWidth, deepHeight);
    deep.transform().SetPosition({0.0f, (deepTop + deepBottom) / 2.0f, 0.0f});
    deep.AddComponent<MaskInteractionFollower>().leader = world.sea;

    // What the reduced vision shows outside its mask, at every depth; switched on only then.
    GameObject& copy = GameObject::Create("BackgroundCopy");
    world.seaCopy = &AddSprite(copy, "Images/Scene/SeaDark", MainScene::kSeaCopyOrder);
    Span(copy, kSeaWidth, MainScene::kLitSeaDepth);
    copy.transform().SetPosition({0.0f, -MainScene::kLitSeaDepth / 2.0f, 0.0f});
    GameObject& deepCopy = GameObject::Create("DeepSeaCopy");
    AddSprite(deepCopy, "Images/Scene/SeaDeep", MainScene::kDeepSeaCopyOrder).color = Color{0.35f, 0.35f, 0.4f, 1.0f};
    Span(deepCopy, kSeaWidth, deepHeight);
    deepCopy.transform().SetPosition({0.0f, (deepTop + deepBottom) / 2.0f, 0.0f});
    deepCopy.transform().SetParent(&copy.transform(), true);
    copy.SetActive(false);

    // The round window around the hook while vision is reduced.
    GameObject& mask = GameObject::Create("VisionMask");
    auto& spriteMask = mask.AddComponent<SpriteMask>();
    spriteMask.sprite = Resources::LoadSprite("Images/Scene/VisionMask");
    mask.transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    mask.SetActive(false);
    world.visionMask = &spriteMask;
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
    boat.transform().SetPosition({0.0f, MainScene::kBoatY, 0.0f});
    boat.transform().SetLocalScale({MainScene::kBoatScale, MainScene::kBoatScale, 1.0f});
    world.boat = &boat;

    // A long rod from the angler's hands up over the water, so the hook at rest hangs in the air
    // below its tip, where every haul-up leaves it. Other boats' anglers hold it the same way.
    const glm::vec2 hands = RodRig::HandsOn("FirstBoat");
    const glm::vec2 tip = (glm::vec2(MainScene::kRodTipX, MainScene::kRodTipY) - glm::vec2(0.0f, MainScene::kBoatY)) /
                          MainScene::kBoatScale;
    GameObject& rod = boat.AddChild("Rod");
    AddSprite(rod, "Images/Scene/Rod", MainScene::kRodOrder);
    GameObject& tipObject = boat.AddChild("RodTip");
    auto& rig = boat.AddComponent<RodRig>();
    rig.rod = &rod;
    rig.tip = &tipObject;
    rig.reach = tip - hands;
    rig.Place();
    world.rodTip = &tipObject;
    // Rocks with its template clip until the menu loads the chosen ship's own.
    ObjectTemplates::AddDefaultAnimator(boat);
    boat.AddComponent<BoatAnimationLoader>().animationClipAddress = "FirstBoat";

    // The angler's thought above the boat; its pictures come and go with the decoration.
    GameObject& thoughts = GameObject::Create("ThoughtManager");
    AddSprite(thoughts, "Images/Decoration/ThoughtFish", MainScene::kThoughtsOrder);
    thoughts.transform().SetPosition({MainScene::kThoughtsX, MainScene::kThoughtsY, 0.0f});
    world.thoughts = &thoughts;

    GameObject& waves = GameObject::Create("BoatWaves");
    AddSprite(waves, "Images/Scene/BoatWaves", MainScene::kWavesOrder);
    Span(waves, kSeaWidth, 1.4f);
    waves.transform().SetPosition({0.0f, -0.35f, 0.0f});
    world.waves = &waves;
}

void BuildHook(World& world) {
    GameObject& hook = GameObject::Create("Hook");
    AddSprite(hook, "Images/HookImages/HookBase2", MainScene::kHookOrder);
    hook.transform().SetPosition({MainScene::kRodTipX, MainScene::kHookRestY, 0.0f});
    auto& collider = hook.AddComponent<BoxCollider>();
    collider.isTrigger = true;
    collider.size = {0.5f, 0.8f};
    // The first-descent sound; the contacts play theirs on the same source.
    auto& audio = hook.AddComponent<AudioSource>();
    audio.clip = AudioClip::Load("Audio/Effects/Splash");
    world.hook = &hook;

    GameObject& player = GameObject::Create("HookController");
    auto& controller = player.AddComponent<HookController>();
    controller.hook = &hook;
    controller.mainCamera = world.camera->GetComponent<Camera>();
}

// The main menu's component sits on "EventSystem", where the dive looks it up; the scene helpers'
// on their own object. The menu's and the result panel's buttons call them.
void BuildMenu(World& world) {
    auto& menu = GameObject::Create("EventSystem").AddComponent<MainMenuManager>();
    menu.moneyText = world.ui.userMoney;
    menu.FishesCount = world.ui.fishesCount;
    menu.Hook = world.hook;
    menu.Boat = world.boat;
    menu.Thoughts = world.thoughts;
    menu.DepthCount = world.ui.depthCount;
    menu.StatisticsPanel = world.ui.statisticsPanel;
    auto& scenes = GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();

    Ref<MainMenuManager> menuRef(&menu);
    Ref<GameSceneManager> scenesRef(&scenes);
    Ref<GameObject> menuPanel(world.ui.mainMenuPanel);
    Ref<GameObject> resultPanel(world.ui.gameOverPanel);
    Ref<GameObject> statisticsPanel(world.ui.statisticsPanel);
    world.ui.playButton->onClick.AddListener([menuRef, menuPanel] {
        if (menuRef) menuRef->StartGame(menuPanel.Get());
    });
    // The new dive gets the dive's counters and End dive back, which the result panel hid.
    world.ui.playAgainButton->onClick.AddListener([scenesRef, resultPanel, statisticsPanel] {
        if (!scenesRef) return;
        scenesRef->restartGame(resultPanel.Get());
        scenesRef->openPanel(statisticsPanel.Get());
    });
    world.ui.menuButton->onClick.AddListener([menuRef, menuPanel] {
        if (menuRef) menuRef->ReturnToMainMenu(menuPanel.Get());
    });
    world.ui.shopButton->onClick.AddListener([scenesRef] {
        if (scenesRef) scenesRef->changeScene(SceneRegistry::kShopScene);
    });
    world.ui.bookButton->onClick.AddListener([scenesRef] {
        if (scenesRef) scenesRef->changeScene(SceneRegistry::kBookScene);
    });
}

void BuildContacts(World& world) {
    GameObject& hook = *world.hook;
    auto& traps = hook.AddComponent<TrapController>();
    traps.hookSpriteRenderer = hook.GetComponent<SpriteRenderer>();
    traps.hookTransform = &hook;
    traps.background = world.sea;
    traps.backgroundCopy = world.seaCopy;
    traps.spriteVisionMask = world.visionMask;

    auto& contacts = hook.AddComponent<CollitionController>();
    contacts.gameOverPanel = world.ui.gameOverPanel;
    contacts.statisticsPanel = world.ui.statisticsPanel;
    contacts.boatWaves = world.waves;
    contacts.thougthsManager = world.thoughts;
    contacts.boatManager = world.boat;
    contacts.coinText = world.ui.coinText;
    contacts.saveFailedNotice = world.ui.saveFailedNotice;
    contacts.ObjectOnGameOverPanel = MainSceneUi::ResultRow();
    contacts.treasureInfoPrefabPanel = MainSceneUi::TreasurePanel();
    contacts.canvasParent = world.ui.treasurePanels;
    contacts.MainMenuPanel = world.ui.mainMenuPanel;
    contacts.EndGamePanel = world.ui.endGamePanel;
    contacts.BubbleSound = AudioClip::Load("Audio/Effects/CatchBubble");
    contacts.BrokenToolSound = AudioClip::Load("Audio/Effects/TrapBroken");
    contacts.CoinSound = AudioClip::Load("Audio/Effects/TreasureCoin");
    contacts.FishLineSoundExtended = AudioClip::Load("Audio/Effects/LineHaul");
    Ref<CollitionController> end(&contacts);
    world.ui.endButton->GetComponent<Button>()->onClick.AddListener([end] {
        if (end) end->InvokeFinishGame();
    });
}

// The icons of the running trap effects, down the left edge; under the camera, so they stay on
// screen while it follows the hook.
void BuildEffectIcons(World& world) {
    GameObject& container = world.camera->AddChild("EffectsContainer");
    auto& display = container.AddComponent<Assets::Scripts::UI::EffectDisplayManager>();
    display.effectsContainer = &container;
    display.effectPanelPrefab = [](GameObject& icon) {
        icon.SetName("EffectIcon");
        auto& renderer = icon.AddComponent<SpriteRenderer>();
        renderer.sortingOrder = MainScene::kEffectIconOrder;
        icon.transform().SetLocalScale({MainScene::kEffectIconSize, MainScene::kEffectIconSize, 1.0f});
    };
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

// The game's persistent parts live in the scene it starts in: the first copy stays for the whole
// run, later ones (the main scene built again after the shop) remove themselves.
void BuildPersistent() {
    GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
    GameObject& music = GameObject::Create("MusicPlayer");
    music.AddComponent<AudioSource>();
    auto& player = music.AddComponent<MusicPlayer>();
    for (const char* track : {"CalmWaters", "DeepCurrent", "HarborBreeze"})
        if (auto clip = AudioClip::Load(std::string("Audio/Music/") + track, AudioClip::Kind::Music))
            player.musicClips.push_back(clip);
    GameObject::Create("LanguageLoader").AddComponent<LanguageLoader>();
    auto& ads = GameObject::Create("AdsManager").AddComponent<AdsManager>();
    // A video is worth a few early dives; after a dive it pays the dive again, shown doubled.
    ads.giftMoney = MainScene::kVideoGift;
    ads.gameOverMoneyMultiplier = 2;
}

// The donations, with ids of our own: each adds its money once bought.
const std::vector<MonetizationUi::Product> kDonations = {
    {"donation.small", "DonationSmall", 500},
    {"donation.medium", "DonationMedium", 1500},
    {"donation.large", "DonationLarge", 5000},
};

GameObject* BuildMonetization(World& world) {
    MonetizationUi::Parts parts =
        MonetizationUi::Build(*world.ui.mainMenuPanel, *world.ui.gameOverPanel, *world.ui.canvas, kDonations);
    auto& donations = GameObject::Create("DonationsManager").AddComponent<DonationsManager>();
    donations.donationsPanel = parts.donationsPanel;
    donations.specialPanel = parts.successPanel;
    donations.errorPanel = parts.purchaseFailedPanel;
    donations.moneyText = parts.successMoney;
    const float prices[] = {0.99f, 2.99f, 4.99f};
    const char* priceTexts[] = {"US$ 0.99", "US$ 2.99", "US$ 4.99"};
    for (std::size_t i = 0; i < kDonations.size(); ++i) {
        donations.cItem.push_back({kDonations[i].captionEntry, kDonations[i].id, "", prices[i], kDonations[i].money});
        // What the store's dialog names: the product as the donations panel does, and its price.
        if (PurchaseService* store = PurchaseService::TryInstance())
            store->DescribeProduct(kDonations[i].id, {{"UI", kDonations[i].captionEntry}, priceTexts[i]});
    }

    Ref<GameSceneManager> scenes(Scenes::FindObjectOfType<GameSceneManager>());
    Ref<DonationsManager> store(&donations);
    Ref<GameObject> panel(parts.donationsPanel);
    auto watch = [scenes] {
        if (scenes) scenes->ShowAd();
    };
    parts.freeCoinsButton->onClick.AddListener(watch);
    parts.doubleMoneyButton->onClick.AddListener(watch);
    parts.donateButton->onClick.AddListener([scenes, panel] {
        if (scenes) scenes->openPanel(panel.Get());
    });
    parts.donationsClose->onClick.AddListener([scenes, panel] {
        if (scenes) scenes->closeGameObjectNonStatic(panel.Get());
    });
    for (std::size_t i = 0; i < kDonations.size(); ++i)
        parts.productButtons[i]->onClick.AddListener([store, id = kDonations[i].id] {
            if (store) store->Consumable_Btn_Pressed(id);
        });
    if (auto* contacts = world.hook->GetComponent<CollitionController>())
        contacts->doubleMoneyButton = &parts.doubleMoneyButton->gameObject();
    // The doubled-dive reward hides the thought bubble behind its panel; its OK brings it back.
    if (Transform* ok = parts.successPanel->transform().Find("Box/Ok"))
        ok->gameObject().GetComponent<Button>()->onClick.AddListener([] {
            if (AdsManager* ads = AdsManager::Instance.Get()) ads->ActiveThoughtManagerObject();
        });
    return &parts.donateButton->gameObject();
}

void BuildSettings(World& world) {
    SettingsUi::Parts settings = SettingsUi::Build(*world.ui.mainMenuPanel, *world.ui.canvas);
    GameObject& object = GameObject::Create("Configuration");
    auto& configuration = object.AddComponent<Configuration>();
    configuration.panelToShow = settings.panel;
    configuration.musicToggle = settings.musicToggle;
    configuration.soundEffectsToggle = settings.soundEffectsToggle;
    auto& toggles = object.AddComponent<ToggleActions>();
    object.AddComponent<LanguageDropdown>().dropdown = settings.languageDropdown;
    // After the tutorial manager, which it holds.
    auto& restart = object.AddComponent<RestartController>();

    Ref<Configuration> config(&configuration);
    Ref<ToggleActions> actions(&toggles);
    Ref<RestartController> reset(&restart);
    Ref<GameObject> question(settings.resetQuestion);
    settings.openButton->onClick.AddListener([config] {
        if (config) config->showHiddenPanel();
    });
    settings.closeButton->onClick.AddListener([config] {
        if (config) config->hideActivePanel();
    });
    settings.musicToggle->onValueChanged.AddListener([actions](bool on) {
        if (actions) actions->OnMusicToggleChanged(on);
    });
    settings.soundEffectsToggle->onValueChanged.AddListener([actions](bool on) {
        if (actions) actions->OnSoundEffectsToggleChanged(on);
    });
    settings.resetButton->onClick.AddListener([question] {
        if (question) question->SetActive(true);
    });
    settings.resetNo->onClick.AddListener([question] {
        if (question) question->SetActive(false);
    });
    settings.resetYes->onClick.AddListener([reset, question] {
        if (reset) reset->RestartData();
        if (question) question->SetActive(false);
    });

    // The mug on the deck that the settings panel hides behind.
    GameObject& mug = world.boat->AddChild("coffee_0");
    AddSprite(mug, "Images/Scene/coffee_0", 1);
    mug.transform().SetLocalPosition({0.62f, -0.28f, 0.0f});
    mug.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
}

// A new player's way: Play, hold, catch, the result, the shop, the book, the support. Buttons end
// the steps they name; the dive's steps end when what they ask has happened. Each step's guidance
// shows only where what it explains is on the screen.
GameObject* BuildTutorial(World& world, GameObject* donateButton) {
    TutorialUi::Parts parts = TutorialUi::Build(*world.ui.canvas);
    auto& controller = GameObject::Create("TutorialController").AddComponent<TutorialController>();
    for (int step = 1; step <= 7; ++step) controller.stepsInThisScene.push_back({step, parts.steps[step]});
    controller.SkipTutorialCanvas = parts.skipControl;
    controller.ComicCanvas = parts.comic;
    controller.ShopButton = &world.ui.shopButton->gameObject();
    controller.DonateButton = donateButton;

    Ref<GameObject> menu(world.ui.mainMenuPanel);
    Ref<GameObject> result(world.ui.gameOverPanel);
    auto inMenu = [menu] { return menu && menu->activeInHierarchy(); };
    auto onResult = [result] { return result && result->activeInHierarchy(); };
    auto diving = [] { return StateNameController::gameStarted; };
    const std::function<bool()> shownWhile[] = {nullptr, inMenu, diving, diving, onResult, inMenu, inMenu, inMenu};
    auto asides = std::make_shared<std::vector<Ref<ShownWhile>>>();
    for (int step = 1; step <= 7; ++step) {
        auto& standAside = parts.steps[step]->AddComponent<ShownWhile>();
        standAside.content = parts.contents[step];
        standAside.condition = shownWhile[step];
        asides->emplace_back(&standAside);
    }
    // Never on the result panel's rows; while the hook is hauled up the dive's view stays, and
    // its skip control with it.
    auto& skipInMenu = parts.skipControl->AddComponent<ShownWhile>();
    skipInMenu.content = &parts.skipButton->gameObject();
    skipInMenu.condition = inMenu;
    auto& skipInDive = parts.skipControl->AddComponent<ShownWhile>();
    skipInDive.content = &parts.skipButtonInDive->gameObject();
    skipInDive.condition = [inMenu, onResult] { return !inMenu() && !onResult(); };
    asides->emplace_back(&skipInMenu);
    asides->emplace_back(&skipInDive);
    // From the very frame the menu or the result panel comes or goes.
    for (GameObject* panel : {world.ui.mainMenuPanel, world.ui.gameOverPanel})
        panel->AddComponent<ActivationWatch>().changed = [asides] {
            for (const Ref<ShownWhile>& aside : *asides)
                if (aside && aside->gameObject().activeInHierarchy()) aside->Apply();
        };

    Ref<TutorialController> tutorial(&controller);
    Ref<GameObject> lastStep(parts.steps[7]);
    auto at = [tutorial](int step) {
        return [tutorial, step] {
            TutorialManager* manager = TutorialManager::Instance.Get();
            if (tutorial && manager && manager->IsAtStep(step))
                tutorial->OnStepCompleted();
        };
    };
    world.ui.playButton->onClick.AddListener(at(1));
    world.ui.shopButton->onClick.AddListener(at(5));
    // The book is its own scene, so its step is completed back in the menu, where the last
    // step's guidance can show.
    world.ui.bookButton->onClick.AddListener([] {
        TutorialManager* manager = TutorialManager::Instance.Get();
        if (manager && manager->IsAtStep(6))
            manager->StepDoneInAnotherScene = 6;
    });
    // The last step is read with the tutorial already completed.
    auto lastRead = [tutorial, lastStep] {
        TutorialManager* manager = TutorialManager::Instance.Get();
        if (tutorial && manager && manager->CurrentStep == 7 && lastStep && lastStep->activeSelf())
            tutorial->OnStepCompleted();
    };
    parts.lastStepOk->onClick.AddListener(lastRead);
    parts.lastStepDonate->onClick.AddListener(lastRead);
    for (Button* skip : {parts.skipButton, parts.skipButtonInDive})
        skip->onClick.AddListener([tutorial] {
            if (tutorial) tutorial->OnSkipTutorial();
        });
    parts.comicContinue->onClick.AddListener([tutorial] {
        if (tutorial) tutorial->OnContinueComicAction();
    });

    GameObject* hook = world.hook;
    auto trigger = [&](int step, std::function<bool()> done) {
        auto& t = controller.gameObject().AddComponent<TutorialTrigger>();
        t.step = step;
        t.done = std::move(done);
        t.controller = tutorial;
    };
    trigger(2, [hook = Ref<GameObject>(hook)] { return hook && hook->transform().position().y < -3.0f; });
    trigger(3, [] { return !Assets::Scripts::Core::CurrentGameState::fishesCaugth.empty(); });
    // The result was seen and the player is back in the menu.
    auto seen = std::make_shared<bool>(false);
    trigger(4, [seen, onResult, inMenu] {
        if (onResult()) *seen = true;
        return *seen && inMenu();
    });
    // Back from the book: this scene was built after it.
    TutorialManager* manager = TutorialManager::Instance.Get();
    const bool backFromTheBook = manager && manager->StepDoneInAnotherScene == 6;
    if (manager) manager->StepDoneInAnotherScene = 0;
    trigger(6, [backFromTheBook, inMenu, sixth = Ref<GameObject>(parts.steps[6])] {
        return backFromTheBook && sixth && sixth->activeSelf() && inMenu();
    });

    // Drawn above the scene and its counters, below every panel shown over them; the result's
    // own step above the result panel, in the strip it leaves free.
    Transform& treasures = world.ui.treasurePanels->transform();
    for (GameObject* below : {parts.steps[1], parts.steps[2], parts.steps[3], parts.steps[5], parts.steps[6],
                              parts.steps[7], parts.skipControl})
        below->transform().SetSiblingIndex(treasures.GetSiblingIndex());
    parts.steps[4]->transform().SetSiblingIndex(world.ui.gameOverPanel->transform().GetSiblingIndex() + 1);
    return parts.comic;
}

void MainScene::Build() {
    BuildPersistent();
    World world;
    BuildSkyAndSea(world);
    world.camera = &BuildCamera(world);
    BuildBoat(world);
    BuildHook(world);
    BuildSpawning(world);
    Decoration::Build(*world.hook, *world.thoughts, *world.sea);
    BuildFinalTreasure();
    BuildLine(world);
    world.ui = MainSceneUi::Build();
    BuildMenu(world);
    BuildContacts(world);
    BuildEffectIcons(world);
    GameObject* donate = BuildMonetization(world);
    // The comic covers everything until read.
    GameObject* comic = BuildTutorial(world, donate);
    BuildSettings(world);
    comic->transform().SetSiblingIndex(world.ui.canvas->transform().childCount() - 1);
}
