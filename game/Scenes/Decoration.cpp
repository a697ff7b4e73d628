/*
 * Adds scenery to a scene whose hook, bubble object and sea already exist. Animals and coral walls
 * are not created here: each becomes a template with its sprite already loaded, handed to a
 * spawner that also gets the hook. Scenery is the recipe both kinds share, and its last argument
 * adds what differs. Thoughts need no spawner; their manager goes straight onto the bubble object.
 */
#include "Scenes/Decoration.h"

#include "Core/MainScene/ThoughtManager.h"
#include "Core/ObjectsScripts/InGame/AnimalMover.h"
#include "Core/ObjectsScripts/InGame/AnimalSpawner.h"
#include "Core/ObjectsScripts/InGame/CoralSpawner.h"
#include "Core/ObjectsScripts/InGame/DestroyOffScreen.h"
#include "Scenes/MainScene.h"
#include "Scenes/MaskInteractionFollower.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>

// The orders live in two classes, so a change in either that breaks the layering stops the build.
static_assert(MainScene::kSeaOrder < Decoration::kAnimalOrder &&
                  Decoration::kAnimalOrder < Decoration::kCoralWallOrder &&
                  Decoration::kCoralWallOrder < MainScene::kLineOrder,
              "scenery goes between the sea and the line");

namespace {

// Logs a missing picture and returns null. Scenery templates keep the null sprite, while
// BuildThoughts leaves it out of its lists.
std::shared_ptr<Sprite> Picture(const std::string& name) {
    const std::string path = "Images/Decoration/" + name;
    auto sprite = Resources::LoadSprite(path);
    if (!sprite) Log::Error("Missing scene sprite: " + path);
    return sprite;
}

// A scenery picture, masked like the sea while vision is reduced.
Template Scenery(const std::string& name, int sortingOrder, Color haze, Ref<SpriteRenderer> sea,
                 std::function<void(GameObject&)> more) {
    // The sprite is loaded once, when the template is made, and shared by its copies. Everything
    // is captured by value because the template runs after this function has returned.
    return [sprite = Picture(name), name, sortingOrder, haze, sea, more](GameObject& root) {
        root.SetName(name);
        auto& renderer = root.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = sortingOrder;
        renderer.color = haze;
        root.AddComponent<MaskInteractionFollower>().leader = sea;
        // Runs last, so it finds the renderer and the mask follower in place.
        more(root);
    };
}

// Smaller than life and veiled in the water's blue, so they read as far off and are never taken
// for something to catch.
constexpr float kAnimalScale = 0.6f;
// Red at 0.75 against full blue gives the tint, and the alpha of 0.7 lets the sea show through.
constexpr Color kAnimalHaze{0.75f, 0.85f, 1.0f, 0.7f};
// A little veiled, so a dark creature in front of the rock still stands out.
constexpr Color kWallHaze{0.85f, 0.92f, 1.0f, 0.8f};

void BuildAnimals(GameObject& hook, const Ref<SpriteRenderer>& sea) {
    auto& spawner = GameObject::Create("AnimalSpawner").AddComponent<AnimalSpawner>();
    spawner.hookTransform = &hook;
    for (const char* name :
         {"AnimalFishSchool", "AnimalTurtle", "AnimalJellyfish", "AnimalWhale", "AnimalDolphin", "AnimalShrimp"})
        spawner.animalPrefabs.push_back(Scenery(name, Decoration::kAnimalOrder, kAnimalHaze, sea, [](GameObject& root) {
            root.transform().SetLocalScale({kAnimalScale, kAnimalScale, 1.0f});
            root.AddComponent<AnimalMover>();
        }));
}

// The order of the names counts: Full is index 0, Left 1 and Right 2, so a further wall belongs
// after them.
void BuildCoralWalls(GameObject& hook, const Ref<SpriteRenderer>& sea) {
    auto& spawner = GameObject::Create("CoralSpawner").AddComponent<CoralSpawner>();
    spawner.hookTransform = &hook;
    // "Full" stands for the pair at indexes 1 and 2.
    for (const char* name : {"CoralWallFull", "CoralWallLeft", "CoralWallRight"})
        spawner.coralPrefabs.push_back(
            {name, Scenery(name, Decoration::kCoralWallOrder, kWallHaze, sea, [](GameObject& root) {
                 root.SetTag(CoralSpawner::kWallTag);
                 root.AddComponent<DestroyOffScreen>();
             })});
}

void BuildThoughts(GameObject& thoughts) {
    auto& manager = thoughts.AddComponent<ThoughtManager>();
    // Looked up, not added: the main scene puts the renderer on the bubble before this runs.
    manager.thoughtDisplay = thoughts.GetComponent<SpriteRenderer>();
    // Pictures that fail to load are skipped, so a list can be shorter than its names and an index
    // need not match a name's place.
    for (const char* name : {"ThoughtFish", "ThoughtBigFish", "ThoughtTreasure", "ThoughtMoney", "ThoughtBoat"})
        if (auto sprite = Picture(name)) manager.thoughtImages.push_back(sprite);
    for (const char* name : {"ThoughtFamilyHeart", "ThoughtFamilyKids", "ThoughtFamilyTogether", "ThoughtFamilyHome"})
        if (auto sprite = Picture(name)) manager.thoughtImagesWithFamily.push_back(sprite);
}

}  // namespace

void Decoration::Build(GameObject& hook, GameObject& thoughts, SpriteRenderer& sea) {
    const Ref<SpriteRenderer> seaRef(&sea);
    BuildAnimals(hook, seaRef);
    BuildCoralWalls(hook, seaRef);
    BuildThoughts(thoughts);
}
