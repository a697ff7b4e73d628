/*
 * Holds the running dive in static lists and turns its catch into stored counts and money. The Add
 * methods turn away missing records, which lets the later loops read entries unchecked. EndGame
 * totals the prices, groups the catch by id and saves everything in one transaction. It leaves the
 * lists filled, so ResetStateValues must run before the next dive or the same catch is counted
 * again.
 */
#include "Core/CurrentGameState.h"

#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "DAL/SaveTransaction.h"
#include "engine/base/Log.h"
#include "StateNameController.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Assets::Scripts::Core {

using namespace Assets::Scripts::DAL::Repositories;

namespace {
// The repositories the accounting uses, taken once on first use in this order; taking them opens
// no connection.
struct Repositories {
    FishRepository& _fishRepository = FishRepository::Instance();
    TreasureRepository& _treasureRepository = TreasureRepository::Instance();
    StatisticsRepository& statisticsRepository = StatisticsRepository::Instance();
    CurrentEquipmentRepository& currentEquipmentRepository = CurrentEquipmentRepository::Instance();
};

Repositories& Repos() {
    static Repositories repositories;
    return repositories;
}

// Distinct ids with their number of entries, in the order of each id's first entry.
template <typename Record>
std::vector<std::pair<std::int32_t, std::int32_t>> GroupById(const std::vector<std::shared_ptr<Record>>& list) {
    std::vector<std::pair<std::int32_t, std::int32_t>> groups;
    for (auto& entry : list) {
        // A linear search keeps the order of first appearance: ids 7, 4, 7 become (7, 2), (4, 1).
        auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == entry->Id; });
        if (it == groups.end()) groups.emplace_back(entry->Id, 1);
        else ++it->second;
    }
    return groups;
}
}  // namespace

void CurrentGameState::RaiseEffectsChanged() {
    if (OnEffectsChanged.ListenerCount() > 0) OnEffectsChanged.Invoke();
}

// Takes the fish and line limits from the current equipment; until it runs the defaults hold. The
// trap limit is not touched.
void CurrentGameState::SetMaxInfo() {
    auto& repos = Repos();
    maxFishCount = repos.currentEquipmentRepository.GetHookCapacity();
    maxLineLength = repos.currentEquipmentRepository.GetLineLength();
}

// The accounting at the end of the dive reads every entry; an object without its row (the final
// treasure of an empty table, say) must not leave a hole there.
bool CurrentGameState::RejectsMissingRecord(const void* record, const char* kind) {
    // The untyped pointer lets one check serve creatures, treasures and traps alike.
    if (record) return false;
    Log::Error(std::string("A ") + kind + " without its database record was not added to the dive");
    return true;
}

void CurrentGameState::AddFish(const std::shared_ptr<DAL::Models::Fish>& fish) {
    if (RejectsMissingRecord(fish.get(), "creature")) return;
    // The cast keeps the comparison signed, so a negative limit admits nothing instead of turning
    // into a huge number. With a limit of 3 the fourth fish is dropped without a message.
    if (static_cast<std::int64_t>(fishesCaugth.size()) >= maxFishCount) return;
    fishesCaugth.push_back(fish);
}

void CurrentGameState::AddTreasure(const std::shared_ptr<DAL::Models::Treasure>& treasure) {
    if (RejectsMissingRecord(treasure.get(), "treasure")) return;
    // Treasures have no limit and take no room from the fish.
    treasuresCaugth.push_back(treasure);
}

void CurrentGameState::RemoveLastFish() {
    Log::Info("Fish count " + std::to_string(fishesCaugth.size()));
    // pop_back on an empty vector is undefined behaviour, hence the test.
    if (!fishesCaugth.empty()) fishesCaugth.pop_back();
}

// Sums afresh from the lists on every call, so repeated calls do not pile up. Fish at 10 and 5
// with a treasure at 100 give 115, which is also kept in obtainedMoney.
float CurrentGameState::GetCoinsAmount() {
    float fishSum = 0.0f;
    for (auto& fish : fishesCaugth) fishSum = fish->Price + fishSum;
    float treasureSum = 0.0f;
    for (auto& treasure : treasuresCaugth) treasureSum = treasure->Price + treasureSum;
    obtainedMoney = fishSum + treasureSum;
    return obtainedMoney;
}

void CurrentGameState::UpdateFishCount() {
    auto& repos = Repos();
    // Each id is written once with its total for the dive: three entries of id 4 make one call
    // with (4, 3).
    for (auto [id, count] : GroupById(fishesCaugth)) {
        repos._fishRepository.UpdateFishCount(id, count);
        repos._fishRepository.UpdateWasCaught(id);
    }
}

void CurrentGameState::UpdateTreasureCount() {
    auto& repos = Repos();
    for (auto [id, count] : GroupById(treasuresCaugth)) {
        repos._treasureRepository.UpdateTreasureCount(id, count);
        repos._treasureRepository.UpdateWasFound(id);
    }
}

// Empties the dive but keeps the limits and the listeners. The event comes last, so listeners find
// the effect list already empty.
void CurrentGameState::ResetStateValues() {
    fishesCaugth.clear();
    treasuresCaugth.clear();
    trapsCaugth.clear();
    activeEffectsType.clear();
    obtainedMoney = 0.0f;
    RaiseEffectsChanged();
}

void CurrentGameState::AddTrap(const std::shared_ptr<DAL::Models::Trap>& trap) {
    if (RejectsMissingRecord(trap.get(), "trap")) return;
    // A trap over the limit is dropped, yet the count is logged either way.
    if (static_cast<std::int64_t>(trapsCaugth.size()) < maxTrapCount) trapsCaugth.push_back(trap);
    Log::Info("Trap count " + std::to_string(trapsCaugth.size()));
}

void CurrentGameState::AddEffectType(const std::shared_ptr<DAL::Models::EffectType>& effectType) {
    // The repository gives nothing for a missing row; the display needs a record for every icon.
    if (!effectType) return;
    // Compares pointers, not ids: the same record added again is ignored and raises no event,
    // while a separate object with an equal Id would be a second entry.
    if (std::find(activeEffectsType.begin(), activeEffectsType.end(), effectType) != activeEffectsType.end()) return;
    activeEffectsType.push_back(effectType);
    RaiseEffectsChanged();
}

void CurrentGameState::RemoveEffectTypeById(std::int32_t id) {
    // Takes out the first match only, and an unknown id raises no event.
    auto it = std::find_if(activeEffectsType.begin(), activeEffectsType.end(), [&](auto& e) { return e->Id == id; });
    if (it == activeEffectsType.end()) return;
    activeEffectsType.erase(it);
    RaiseEffectsChanged();
}

// Removes every trap with this id, not just the first, and keeps the others in order.
void CurrentGameState::RemoveTrapById(std::int32_t id) {
    std::vector<std::shared_ptr<DAL::Models::Trap>> kept;
    for (auto& trap : trapsCaugth)
        if (trap->Id != id) kept.push_back(trap);
    trapsCaugth = std::move(kept);
}

void CurrentGameState::EndGame() {
    StateNameController::gameStarted = false;
    // Totalled once, so the save and the balance in memory grow by the same amount.
    float money = GetCoinsAmount();
    // Counts, flags and money are one save: a kill in between must not pay a catch uncounted.
    SaveTransaction transaction;
    UpdateFishCount();
    UpdateTreasureCount();
    Repos().statisticsRepository.UpdateUserMoney(money);
    transaction.Commit();
    // Follows the commit, so memory does not run ahead of the save.
    StateNameController::userMoney += money;
}

void CurrentGameState::ResetToProgramStart() {
    fishesCaugth.clear();
    treasuresCaugth.clear();
    trapsCaugth.clear();
    activeEffectsType.clear();
    // Unlike ResetStateValues, this drops the listeners and tells nobody; a display still in use
    // would have to register again.
    OnEffectsChanged.RemoveAllListeners();
    obtainedMoney = 0.0f;
    maxFishCount = 3;
    maxLineLength = -75.0f;
    maxTrapCount = 3;
}

}  // namespace Assets::Scripts::Core
