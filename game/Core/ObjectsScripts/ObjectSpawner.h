#pragma once
#include "engine/scene/Behaviour.h"
#include "Core/ObjectsScripts/FishSpawner.h"
#include "Core/ObjectsScripts/ObjectFactory.h"
#include "Core/ObjectsScripts/TrapSpawner.h"
#include "Core/ObjectsScripts/TreasureSpawner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <vector>

// Decides every frame whether something appears at an edge of the spawn area, and what: deeper
// down, treasures and above all traps grow more frequent. Nothing appears above a world y of -5.
class ObjectSpawner : public Behaviour {
public:
    // Scene settings.
    Ref<ObjectFactory> _objectFactory;
    // Their positions span the spawn area; read every frame, so points carried by the camera
    // carry the area down with the view.
    std::vector<Ref<GameObject>> points;
    float spawnTime = 0.0f;
    float maxObjects = 5.0f;
    Ref<TrapSpawner> trapSpawner;
    Ref<FishSpawner> fishSpawner;
    Ref<TreasureSpawner> treasureSpawner;

    // The spawn area of this frame.
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    // Live objects of the three spawners at the start of this frame.
    int objectsOnScreen = 0;
    // Seconds since the last attempt.
    float nextSpawn = 0.0f;

    void Start() override;
    void Update() override;

    // Nothing is spawned above this world y.
    static constexpr float kSurfaceBand = -5.0f;

private:
    // False (logged once) when the scene gave no live spawn point.
    bool ComputeArea();
    bool HasSpawners();
    bool reportedMissingPoints_ = false;
    bool reportedMissingSpawners_ = false;
};
