#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

// The content tables (creatures, treasures, traps, effects, hooks, boats) are the game's own: the
// rebuild writes their rows and nothing in the game adds or removes one. A file whose content
// tables hold other rows was made or edited elsewhere, and is handled as a damaged file: the dive,
// the shop and the book read those tables whole, and a million added rows made the game unplayable.
class SeedContentCheck {
public:
    // The content tables whose ids are not exactly the seed's, in the rebuild's order. Reads at
    // most one row past the seed's count of each, however large the table.
    static std::vector<std::string> TablesNotOfTheSeed(SQLite::Database& connection);

private:
    // Each content table with the ids of its seed rows in ascending order, from the rebuild itself.
    static const std::vector<std::pair<std::string, std::vector<std::int64_t>>>& SeedIds();
};
