/*
 * Gives the game one access point to the row that holds its progress and settings. Callers go
 * through Instance; the private constructor and the deleted copies keep it to one object, which
 * holds the database manager. The SQL sits here as constants whose @ names have to match those
 * bound in the source file. The updates find their row by a subquery, so on an empty table they
 * change nothing and insert nothing.
 */
#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Statistics.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::DAL::Repositories {

// Every statement on table Statistics: money, tutorial and comic, mute settings, language.
// All of them address the row with the largest Id.
class StatisticsRepository {
public:
    static StatisticsRepository& Instance();
    StatisticsRepository(const StatisticsRepository&) = delete;
    StatisticsRepository& operator=(const StatisticsRepository&) = delete;

    // Reads; each falls back to its default when the table holds no row.
    float GetUserMoney();
    std::int32_t GetCurrentTutorialStep();
    bool GetTutorialCompleted();
    bool GetComicCompleted();
    bool GetIsMusicMuted();
    bool GetIsSoundEffectsMuted();
    std::int32_t GetPreferredLanguage();

    // Adds the change (negative to pay) to the stored money.
    void UpdateUserMoney(float userMoney);
    // Stores the step as given; ProgressRowCheck names 7 as the last one.
    void UpdateCurrentTutorialStep(std::int32_t step);
    void SetTutorialCompleted();
    // Only the money back to 0.
    void SetDefaultStatistics();
    void SetComicCompleted();
    // Every value back to the seed's.
    void ResetStatistics();
    void SetMusicMuted();
    void SetMusicUnMuted();
    void SetSoundEffectsMuted();
    void SetSoundEffectsUnMuted();
    void SetPreferredLanguage(std::int32_t language);
    // Both arguments are added to the stored totals: with 50 money and 4 fish stored, passing 20
    // and 3 gives 70 and 7.
    void UpdateUserStatistics(float userMoney, std::int32_t totalFish);
    // Applies no upper limit, so the caller has to stop at the last step, kLastTutorialStep in
    // ProgressRowCheck.
    void IncrementCurrentTutorialStep();
    // Runs the same statement as SetTutorialCompleted.
    void SetTutorialComplated();

private:
    StatisticsRepository();
    std::shared_ptr<Models::Statistics> LastRow();

    static constexpr const char* kSelectLast = "SELECT * FROM Statistics WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    // The sum is made inside SQLite, so no separate read comes first; a NULL in UserMoney would
    // stay NULL, as NULL plus a number is NULL.
    static constexpr const char* kAddMoney =
        "UPDATE Statistics SET UserMoney = @userMoney + UserMoney WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kSetStep =
        "UPDATE Statistics SET CurrentTutorialStep = @step WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kSetCompleted =
        "UPDATE Statistics SET Completed = 1 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kMoneyToZero =
        "UPDATE Statistics SET UserMoney = 0 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kSetComicCompleted =
        "UPDATE Statistics SET ComicCompleted = 1 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    // Names its columns one by one: a column added to the table keeps its value through a reset
    // until it is set here too.
    static constexpr const char* kReset =
        "UPDATE Statistics SET UserMoney = 0, TotalFish = 0, CurrentTutorialStep = 1, Completed = 0, "
        "ComicCompleted = 0, IsMusicMuted = 0, IsSoundEffectsMuted = 0, PreferredLanguage = -1 "
        "WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kMusicMuted =
        "UPDATE Statistics SET IsMusicMuted = 1 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kMusicUnMuted =
        "UPDATE Statistics SET IsMusicMuted = 0 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kSoundEffectsMuted =
        "UPDATE Statistics SET IsSoundEffectsMuted = 1 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kSoundEffectsUnMuted =
        "UPDATE Statistics SET IsSoundEffectsMuted = 0 WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kSetLanguage =
        "UPDATE Statistics SET PreferredLanguage = @language WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kAddStatistics =
        "UPDATE Statistics SET UserMoney = @userMoney + UserMoney, TotalFish = @totalFish + TotalFish "
        "WHERE Id = (SELECT MAX(Id) FROM Statistics);";
    static constexpr const char* kNextStep =
        "UPDATE Statistics SET CurrentTutorialStep = CurrentTutorialStep + 1 "
        "WHERE Id = (SELECT MAX(Id) FROM Statistics);";

    // Holding a share keeps the manager alive as long as this static object exists.
    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
