/*
 * Times and places new objects, then hands each one to the spawner of its kind. Every frame it
 * checks the three spawners, counts their live objects and measures the area again before looking
 * at the timer. The cap and the timer must both allow a spawn, after which one random draw chooses
 * the kind.
 */
#include "Core/ObjectsScripts/ObjectSpawner.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "Utilities/AuxiliarMethods.h"

#include <algorithm>
#include <limits>

void ObjectSpawner::Start() { ComputeArea(); }

bool ObjectSpawner::ComputeArea() {
    // Starting from opposite infinities lets the first live point set all four bounds, wherever it
    // lies.
    float loX = std::numeric_limits<float>::infinity(), hiX = -loX, loY = loX, hiY = -loX;
    bool any = false;
    for (const auto& point : points) {
        if (!point) continue;
        const glm::vec3 p = point->transform().position();
        hiX = std::max(hiX, p.x);
        loX = std::min(loX, p.x);
        hiY = std::max(hiY, p.y);
        loY = std::min(loY, p.y);
        any = true;
    }
    if (!any) {
        if (!reportedMissingPoints_) Log::Error("\"" + name() + "\" has no spawn points: nothing is spawned");
        reportedMissingPoints_ = true;
        return false;
    }
    reportedMissingPoints_ = false;
    // Written only once a live point was found, so a failed pass leaves the previous area intact.
    maxX = hiX;
    minX = loX;
    maxY = hiY;
    minY = loY;
    return true;
}

bool ObjectSpawner::HasSpawners() {
    if (fishSpawner && trapSpawner && treasureSpawner) {
        reportedMissingSpawners_ = false;
        return true;
    }
    if (!reportedMissingSpawners_) Log::Error("\"" + name() + "\" is missing one of its three spawners: nothing is spawned");
    reportedMissingSpawners_ = true;
    return false;
}

void ObjectSpawner::Update() {
    if (!HasSpawners()) return;
    objectsOnScreen =
        fishSpawner->GetFishesOnScreen() + trapSpawner->GetTrapsOnScreen() + treasureSpawner->GettTreasuresOnScreen();
    if (!ComputeArea()) return;
    nextSpawn += Time::deltaTime;
    // A capped frame leaves the timer running, so the first frame after an object goes tries at once.
    if (!(nextSpawn > spawnTime && maxObjects > static_cast<float>(objectsOnScreen))) return;

    // Objects appear exactly on one of the two sides, never between them, which is what makes the
    // exact comparison with maxX below valid.
    const float x = Random::value() < 0.5f ? minX : maxX;
    const float y = Random::Range(minY, maxY);
    // Too shallow: the next frame draws again, with the timer as it is.
    if (y > kSurfaceBand) return;

    // Both curves follow the deepest spawn point, not the drawn y.
    const float pTreasure = AuxiliarMethods::CalculateSigmoidalProbability(minY, 8.0f, -200.0f, 0.004f);
    const float pTrap = AuxiliarMethods::CalculateSigmoidalProbability(minY, 40.0f, -200.0f, 0.01f);
    const float r = Random::value();
    const glm::vec2 at{x, y};
    const bool isInMax = x == maxX;
    // One draw is split by two thresholds, so the trap share is pTrap minus pTreasure. If they
    // were 0.1 and 0.3, treasures would get 10%, traps 20% and creatures the remaining 70%.
    if (r < pTreasure) treasureSpawner->Spawn(at, isInMax);
    else if (r < pTrap) trapSpawner->Spawn(at, isInMax);
    else fishSpawner->Spawn(at, isInMax);
    // The timer restarts whether or not the chosen spawner produced an object.
    nextSpawn = 0.0f;
}
