/*
 * Serves the treasure rows from one shared object, with queries that read by depth, by find mark
 * or by price and updates that change just the count and the mark.
 */
#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Treasure.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::DAL::Repositories {

// Every statement on table Treasure: treasures by depth, the book's list, the final treasure
// and the find records.
class TreasureRepository {
public:
    static TreasureRepository& Instance();
    TreasureRepository(const TreasureRepository&) = delete;
    TreasureRepository& operator=(const TreasureRepository&) = delete;

    std::vector<std::shared_ptr<Models::Treasure>> GetTreasureByDepth(float hookDepth);
    std::vector<std::shared_ptr<Models::Treasure>> GetTreasuresCaught();
    std::vector<std::shared_ptr<Models::Treasure>> GetTreasures();
    void UpdateTreasureCount(std::int32_t treasureId, std::int32_t found);
    void UpdateWasFound(std::int32_t treasureId);
    // The most expensive treasure; empty when the table has none.
    std::shared_ptr<Models::Treasure> GetFinalTreasureInformation();
    void SetDefaultTreasures();

private:
    TreasureRepository();

    // One bound depth is used in both comparisons, and both ends are inside: a band of 100 to 200
    // matches at 100 and at 200.
    static constexpr const char* kByDepth =
        "SELECT * FROM Treasure WHERE MinDepth <= @hookDepth AND MaxDepth >= @hookDepth";
    static constexpr const char* kCaught =
        "SELECT * FROM Treasure WHERE 1 = 1 AND WasCaught = 1 ORDER BY MinDepth";
    static constexpr const char* kAll = "SELECT * FROM Treasure WHERE 1 = 1 ORDER BY MinDepth";
    // An id that no row has changes nothing and is no error to SQLite.
    static constexpr const char* kAddCount =
        "UPDATE Treasure SET TreasureCount = TreasureCount + @found WHERE Id = @treasureId";
    static constexpr const char* kSetFound = "UPDATE Treasure SET WasCaught = @wasCaught WHERE Id = @treasureId";
    // Which row comes first is fixed only while one treasure alone has the highest price.
    static constexpr const char* kFinal = "SELECT * FROM Treasure ORDER BY Price DESC LIMIT 1;";
    // Has no WHERE, so one statement clears the mark and the count of every treasure.
    static constexpr const char* kReset = "UPDATE Treasure SET WasCaught = 0, TreasureCount = 0";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
