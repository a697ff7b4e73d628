#pragma once
#include "Core/ObjectsScripts/SpawnerOf.h"
#include "Core/ObjectsScripts/Trap.h"

// Spawns the traps and keeps those still drifting.
class TrapSpawner : public SpawnerOf<Trap, ObjectType::Trap> {
public:
    int GetTrapsOnScreen() { return CountOnScreen(); }
};
