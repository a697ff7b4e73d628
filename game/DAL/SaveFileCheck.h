#pragma once
#include <exception>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

// What the start-up check asks of a file beyond its three probes: no damage anywhere in it, every
// table of the seed schema present, and room to write.
class SaveFileCheck {
public:
    // The first problem "PRAGMA quick_check" reports; empty when it says "ok".
    static std::string IntegrityProblem(SQLite::Database& connection);
    // The tables the rebuild batch creates, read from its CREATE TABLE statements, in its order.
    static const std::vector<std::string>& SeedTables();
    // The seed tables the file lacks, in the batch's order.
    static std::vector<std::string> MissingTables(SQLite::Database& connection);
    // Changes the file for real (a page made dirty, so the journal is made beside the file) and
    // rolls the change back, so a read-only file or folder or a full disk shows now rather than at
    // the first save. Throws what SQLite reports; leaves the file as it was.
    static void ProveWritable(SQLite::Database& connection);
    // An error of SQLite that only says another connection holds the file (SQLITE_BUSY, SQLITE_LOCKED).
    static bool IsBusy(const std::exception& error);
};
