#pragma once
#include "Core/ObjectsScripts/SpawnerOf.h"
#include "Core/ObjectsScripts/Treasure.h"

// Spawns the treasures and keeps those still drifting.
class TreasureSpawner : public SpawnerOf<Treasure, ObjectType::Treasure> {
public:
    int GettTreasuresOnScreen() { return CountOnScreen(); }
};
