/*
 * Reads and changes the player's progress through the shared manager, without caching anything
 * between calls. The getters fetch the whole last row through LastRow and pick one field from it,
 * so two getters in a row cost two queries. Updates go straight to SQL, where sums are worked out
 * on the stored value.
 */
#include "DAL/Repositories/StatisticsRepository.h"

namespace Assets::Scripts::DAL::Repositories {

StatisticsRepository& StatisticsRepository::Instance() {
    // Made on first use under the runtime's lock; a construction that throws leaves none behind.
    static StatisticsRepository instance;
    return instance;
}

StatisticsRepository::StatisticsRepository() : dbManager(DatabaseManager::Instance()) {}

// On an empty table MAX(Id) is NULL and matches no row, so the list comes back empty and the
// result is null; callers have to test it before use.
std::shared_ptr<Models::Statistics> StatisticsRepository::LastRow() {
    auto rows = dbManager->ExecuteSelectQuery<Models::Statistics>(kSelectLast);
    return rows.empty() ? nullptr : rows.front();
}

float StatisticsRepository::GetUserMoney() {
    auto row = LastRow();
    return row ? row->UserMoney : 0.0f;
}

std::int32_t StatisticsRepository::GetCurrentTutorialStep() {
    auto row = LastRow();
    // 0 stands for a missing row, since a reset starts the steps at 1.
    return row ? row->CurrentTutorialStep : 0;
}

bool StatisticsRepository::GetTutorialCompleted() {
    auto row = LastRow();
    return row ? row->Completed : false;
}

bool StatisticsRepository::GetComicCompleted() {
    auto row = LastRow();
    return row ? row->ComicCompleted : false;
}

bool StatisticsRepository::GetIsMusicMuted() {
    auto row = LastRow();
    return row ? row->IsMusicMuted : false;
}

bool StatisticsRepository::GetIsSoundEffectsMuted() {
    auto row = LastRow();
    return row ? row->IsSoundEffectsMuted : false;
}

std::int32_t StatisticsRepository::GetPreferredLanguage() {
    auto row = LastRow();
    // -1 is also what a reset stores, so a missing row and a reset one look alike to the caller.
    return row ? row->PreferredLanguage : -1;
}

// The argument is a change, not a new balance: 100 stored and -30 passed leave 70.
void StatisticsRepository::UpdateUserMoney(float userMoney) {
    dbManager->ExecuteQuery(kAddMoney, {{"@userMoney", userMoney}});
}

void StatisticsRepository::UpdateCurrentTutorialStep(std::int32_t step) {
    dbManager->ExecuteQuery(kSetStep, {{"@step", step}});
}

void StatisticsRepository::SetTutorialCompleted() { dbManager->ExecuteQuery(kSetCompleted); }
void StatisticsRepository::SetDefaultStatistics() { dbManager->ExecuteQuery(kMoneyToZero); }
void StatisticsRepository::SetComicCompleted() { dbManager->ExecuteQuery(kSetComicCompleted); }
void StatisticsRepository::ResetStatistics() { dbManager->ExecuteQuery(kReset); }
void StatisticsRepository::SetMusicMuted() { dbManager->ExecuteQuery(kMusicMuted); }
void StatisticsRepository::SetMusicUnMuted() { dbManager->ExecuteQuery(kMusicUnMuted); }
void StatisticsRepository::SetSoundEffectsMuted() { dbManager->ExecuteQuery(kSoundEffectsMuted); }
void StatisticsRepository::SetSoundEffectsUnMuted() { dbManager->ExecuteQuery(kSoundEffectsUnMuted); }

void StatisticsRepository::SetPreferredLanguage(std::int32_t language) {
    dbManager->ExecuteQuery(kSetLanguage, {{"@language", language}});
}

// One statement changes both sums, so money and fish total move together or not at all.
void StatisticsRepository::UpdateUserStatistics(float userMoney, std::int32_t totalFish) {
    dbManager->ExecuteQuery(kAddStatistics, {{"@userMoney", userMoney}, {"@totalFish", totalFish}});
}

void StatisticsRepository::IncrementCurrentTutorialStep() { dbManager->ExecuteQuery(kNextStep); }
void StatisticsRepository::SetTutorialComplated() { dbManager->ExecuteQuery(kSetCompleted); }

}  // namespace Assets::Scripts::DAL::Repositories
