#include "Core/ObjectsScripts/InGame/AnimalSpawner.h"

#include "Core/ObjectsScripts/InGame/AnimalMover.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

void AnimalSpawner::Start() {
    // The interval as it is now; a later change does not reschedule.
    CallRepeating("SpawnAnimal", kFirstSpawnDelay, spawnInterval, [self = Ref<AnimalSpawner>(this)] {
        if (self) self->SpawnAnimal();
    });
}

void AnimalSpawner::SpawnAnimal() {
    if (!hookTransform) {
        Log::Error("\"" + name() + "\" has no hook: no animal is spawned");
        return;
    }
    const glm::vec3 hook = hookTransform->transform().position();
    if (hook.y > kHighestHookY) return;
    if (animalPrefabs.empty()) {
        Log::Error("\"" + name() + "\" has no animal templates");
        return;
    }
    const Template& prefab =
        animalPrefabs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(animalPrefabs.size())))];
    // One draw picks the side and with it the direction.
    const bool fromLeft = Random::value() > 0.5f;
    const float x = fromLeft ? hook.x - horizontalDistance : hook.x + horizontalDistance;
    const float y = hook.y - Random::Range(kFarthestBelow, verticalRange);

    GameObject& animal = Instantiate(prefab, {x, y, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The turn mirrors the picture; the mover mirrors those from the right back by their scale.
    animal.transform().Rotate({0.0f, fromLeft ? 180.0f : -180.0f, 0.0f});
    auto* mover = animal.GetComponent<AnimalMover>();
    if (!mover) {
        Log::Error("Animal \"" + animal.name() + "\" has no AnimalMover");
        return;
    }
    mover->Initialize(fromLeft, kMoveSpeed);
}
