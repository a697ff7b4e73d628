/*
 * Lets callers ask which traps lie at a depth, through one shared object that passes the query to
 * the database manager.
 */
#pragma once
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Trap.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::DAL::Repositories {

// The one statement on table Trap: traps by depth.
class TrapRepository {
public:
    static TrapRepository& Instance();
    TrapRepository(const TrapRepository&) = delete;
    TrapRepository& operator=(const TrapRepository&) = delete;

    // Both ends of a trap's band count: 30 to 60 matches at 60 but not at 61.
    std::vector<std::shared_ptr<Models::Trap>> GetTrapsByDepth(float hookDepth);

private:
    TrapRepository();

    static constexpr const char* kByDepth =
        "SELECT * FROM Trap WHERE MinDepth <= @hookDepth AND MaxDepth >= @hookDepth";

    std::shared_ptr<DatabaseManager> dbManager;
};

}  // namespace Assets::Scripts::DAL::Repositories
