/*
 * Sends the statements on the fish rows to the shared manager; the catch count and the caught mark
 * are kept by two separate updates, neither of which touches the other's column.
 */
#include "DAL/Repositories/FishRepository.h"

namespace Assets::Scripts::DAL::Repositories {

FishRepository& FishRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind,
    // so the next call tries again.
    static FishRepository instance;
    return instance;
}

FishRepository::FishRepository() : dbManager(DatabaseManager::Instance()) {}

// Both bounds count as inside: a band of 10 to 20 matches at 10 and at 20, and overlapping bands
// return several fish.
std::vector<std::shared_ptr<Models::Fish>> FishRepository::GetFishByDepth(float hookDepth) {
    return dbManager->ExecuteSelectQuery<Models::Fish>(kByDepth, {{"@hookDepth", hookDepth}});
}

std::vector<std::shared_ptr<Models::Fish>> FishRepository::GetFishCaught() {
    return dbManager->ExecuteSelectQuery<Models::Fish>(kCaught);
}

std::vector<std::shared_ptr<Models::Fish>> FishRepository::GetFishes() {
    return dbManager->ExecuteSelectQuery<Models::Fish>(kAll);
}

// Adds to the stored count: 3 with caught 2 becomes 5. GetFishCaught filters on the mark instead,
// so a fish is listed there only after UpdateWasCaught.
void FishRepository::UpdateFishCount(std::int32_t fishId, std::int32_t caught) {
    dbManager->ExecuteQuery(kAddCount, {{"@caught", caught}, {"@fishId", fishId}});
}

void FishRepository::UpdateWasCaught(std::int32_t fishId) {
    dbManager->ExecuteQuery(kSetCaught, {{"@wasCaught", true}, {"@fishId", fishId}});
}

void FishRepository::SetDefaultFish() { dbManager->ExecuteQuery(kReset); }

}  // namespace Assets::Scripts::DAL::Repositories
