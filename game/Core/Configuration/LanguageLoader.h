#pragma once
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

// At the start of its scene, once the database is ready, selects the stored language again.
class LanguageLoader : public Behaviour {
public:
    Assets::Scripts::DAL::Repositories::StatisticsRepository* _statisticsRepository = nullptr;

    void Start() override;
    Routine SetLanguageOnStart(int index);

private:
    Routine LoadWhenReady();
};
