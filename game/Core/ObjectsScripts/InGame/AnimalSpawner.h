#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"

#include <vector>

// Scenery: now and then an animal beside and a little below the hook, which drifts across the
// screen. Only deep enough down, so the surface stays clear.
class AnimalSpawner : public Behaviour {
public:
    // Scene settings. Every template carries an AnimalMover.
    std::vector<Template> animalPrefabs;
    float spawnInterval = 3.0f;
    float horizontalDistance = 3.0f;
    // One end of the depth offset below the hook; the other is kFarthestBelow.
    float verticalRange = 0.5f;
    // The hook: the handle is to its object, through which its transform is reached.
    Ref<GameObject> hookTransform;

    void Start() override;
    // One attempt; run by the repeating call of the same name.
    void SpawnAnimal();

    // Nothing appears while the hook is above this world y.
    static constexpr float kHighestHookY = -7.0f;
    static constexpr float kFarthestBelow = 5.0f;
    static constexpr float kFirstSpawnDelay = 1.0f;
    static constexpr float kMoveSpeed = 1.0f;
};
