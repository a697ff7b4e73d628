/*
 * Hands the scene's final treasure its record when the component starts; without a treasure it
 * logs and stops, and without a record it warns and leaves the treasure's record empty.
 */
#include "Core/FinalTreasureManager.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"

void FinalTreasureManager::Start() {
    TreasureRepository = &Assets::Scripts::DAL::Repositories::TreasureRepository::Instance();
    if (!FinalTreasure) {
        Log::Error("\"" + name() + "\" has no final treasure to give its record to");
        return;
    }
    FinalTreasure->treasureInformation = TreasureRepository->GetFinalTreasureInformation();
    if (!FinalTreasure->treasureInformation) Log::Warning("The database holds no treasure: the final treasure has no record");
}
