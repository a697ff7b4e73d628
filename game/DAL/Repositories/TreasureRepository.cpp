/*
 * Runs the treasure statements through the shared manager and keeps no rows itself; a find is
 * recorded by two independent updates, one for the count and one for the mark that
 * GetTreasuresCaught filters on.
 */
#include "DAL/Repositories/TreasureRepository.h"

namespace Assets::Scripts::DAL::Repositories {

TreasureRepository& TreasureRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static TreasureRepository instance;
    return instance;
}

TreasureRepository::TreasureRepository() : dbManager(DatabaseManager::Instance()) {}

std::vector<std::shared_ptr<Models::Treasure>> TreasureRepository::GetTreasureByDepth(float hookDepth) {
    return dbManager->ExecuteSelectQuery<Models::Treasure>(kByDepth, {{"@hookDepth", hookDepth}});
}

std::vector<std::shared_ptr<Models::Treasure>> TreasureRepository::GetTreasuresCaught() {
    return dbManager->ExecuteSelectQuery<Models::Treasure>(kCaught);
}

std::vector<std::shared_ptr<Models::Treasure>> TreasureRepository::GetTreasures() {
    return dbManager->ExecuteSelectQuery<Models::Treasure>(kAll);
}

// The number found is added to the stored one: a count of 1 with found 2 becomes 3.
void TreasureRepository::UpdateTreasureCount(std::int32_t treasureId, std::int32_t found) {
    dbManager->ExecuteQuery(kAddCount, {{"@found", found}, {"@treasureId", treasureId}});
}

void TreasureRepository::UpdateWasFound(std::int32_t treasureId) {
    // The parameter carries the column's name, @wasCaught, and must match the text of kSetFound.
    dbManager->ExecuteQuery(kSetFound, {{"@wasCaught", true}, {"@treasureId", treasureId}});
}

std::shared_ptr<Models::Treasure> TreasureRepository::GetFinalTreasureInformation() {
    auto rows = dbManager->ExecuteSelectQuery<Models::Treasure>(kFinal);
    // The query asks for one row at most, so the first is the only one.
    return rows.empty() ? nullptr : rows.front();
}

void TreasureRepository::SetDefaultTreasures() { dbManager->ExecuteQuery(kReset); }

}  // namespace Assets::Scripts::DAL::Repositories
