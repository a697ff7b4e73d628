#pragma once
#include "engine/scene/Behaviour.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/scene/Ref.h"

// Gives the one treasure placed by hand deep in the scene its database row: the most expensive one.
class FinalTreasureManager : public Behaviour {
public:
    // Scene setting.
    Ref<Treasure> FinalTreasure;
    // Taken on the first frame.
    Assets::Scripts::DAL::Repositories::TreasureRepository* TreasureRepository = nullptr;

    void Start() override;
};
