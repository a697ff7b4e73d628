#include "DAL/SeedContentCheck.h"

#include "DAL/Helpers/InitDatabaseComands.h"
#include "DAL/SaveFileCheck.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <array>

namespace {
// The tables of the player's progress; every other table of the seed is content.
constexpr std::array<const char*, 2> kProgressTables = {"CurrentEquipment", "Statistics"};

// The table's first ids in ascending order, at most limit of them (-1: all).
std::vector<std::int64_t> Ids(SQLite::Database& connection, const std::string& table, std::int64_t limit) {
    // The names are the seed's own, never the file's.
    SQLite::Statement select(connection, "SELECT Id FROM \"" + table + "\" ORDER BY Id LIMIT ?;");
    select.bind(1, limit);
    std::vector<std::int64_t> ids;
    while (select.executeStep()) ids.push_back(select.getColumn(0).getInt64());
    return ids;
}
}  // namespace

const std::vector<std::pair<std::string, std::vector<std::int64_t>>>& SeedContentCheck::SeedIds() {
    static const auto seed = [] {
        SQLite::Database memory(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        memory.exec(Assets::Scripts::DAL::Helpers::InitDatabaseComands::RebuildBatch());
        std::vector<std::pair<std::string, std::vector<std::int64_t>>> tables;
        for (const std::string& table : SaveFileCheck::SeedTables()) {
            if (std::find(kProgressTables.begin(), kProgressTables.end(), table) != kProgressTables.end()) continue;
            tables.emplace_back(table, Ids(memory, table, -1));
        }
        return tables;
    }();
    return seed;
}

std::vector<std::string> SeedContentCheck::TablesNotOfTheSeed(SQLite::Database& connection) {
    std::vector<std::string> foreign;
    for (const auto& [table, ids] : SeedIds())
        if (Ids(connection, table, static_cast<std::int64_t>(ids.size()) + 1) != ids) foreign.push_back(table);
    return foreign;
}
