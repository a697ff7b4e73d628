#pragma once
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/SpawnerOf.h"

// Spawns the creatures and keeps those still swimming.
class FishSpawner : public SpawnerOf<Fish, ObjectType::Fish> {
public:
    int GetFishesOnScreen() { return CountOnScreen(); }
};
