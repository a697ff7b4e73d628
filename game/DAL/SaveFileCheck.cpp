#include "DAL/SaveFileCheck.h"

#include "DAL/Helpers/InitDatabaseComands.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <cctype>
#include <string>
#include <sqlite3.h>

std::string SaveFileCheck::IntegrityProblem(SQLite::Database& connection) {
    SQLite::Statement check(connection, "PRAGMA quick_check;");
    if (!check.executeStep()) return "no result";
    const std::string first = check.getColumn(0).getString();
    return first == "ok" ? std::string() : first;
}

const std::vector<std::string>& SaveFileCheck::SeedTables() {
    // Read from the batch's CREATE statements only, with a plain scan: a regular expression over
    // the whole batch, seed rows and all, took half the start-up check.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        const std::string creates = Assets::Scripts::DAL::Helpers::InitDatabaseComands::CreateDatabase;
        const std::string create = "CREATE TABLE ", ifNotExists = "IF NOT EXISTS ";
        for (std::size_t at = creates.find(create); at != std::string::npos; at = creates.find(create, at)) {
            at += create.size();
            if (creates.compare(at, ifNotExists.size(), ifNotExists) == 0) at += ifNotExists.size();
            std::size_t end = at;
            while (end < creates.size() && (std::isalnum(static_cast<unsigned char>(creates[end])) || creates[end] == '_'))
                ++end;
            found.push_back(creates.substr(at, end - at));
        }
        return found;
    }();
    return names;
}

std::vector<std::string> SaveFileCheck::MissingTables(SQLite::Database& connection) {
    std::vector<std::string> missing;
    SQLite::Statement lookup(connection, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?;");
    for (const std::string& table : SeedTables()) {
        lookup.reset();
        lookup.bind(1, table);
        if (!lookup.executeStep()) missing.push_back(table);
    }
    return missing;
}

void SaveFileCheck::ProveWritable(SQLite::Database& connection) {
    connection.exec("BEGIN IMMEDIATE;");
    try {
        // A value unlike the stored one: SQLite leaves a page alone that would get its own bytes
        // back, and would then open no journal and write nothing. The header's user version is on
        // the first page of every file, and nothing of the game reads it.
        const int version = connection.execAndGet("PRAGMA user_version;").getInt();
        connection.exec("PRAGMA user_version = " + std::to_string(version ^ 1) + ";");
    } catch (...) {
        // Some failures (a full disk, a lost lock) end the transaction by themselves.
        if (!sqlite3_get_autocommit(connection.getHandle())) connection.exec("ROLLBACK;");
        throw;
    }
    connection.exec("ROLLBACK;");
}

bool SaveFileCheck::IsBusy(const std::exception& error) {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (!sqlite) return false;
    const int code = sqlite->getErrorCode() & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}
