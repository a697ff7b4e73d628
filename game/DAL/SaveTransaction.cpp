#include "DAL/SaveTransaction.h"

#include "engine/base/Log.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <stdexcept>

struct SaveTransaction::Open {
    std::string path;
    std::unique_ptr<SQLite::Database> connection;
    bool doomed = false;
};

SaveTransaction::SaveTransaction() {
    if (open_) return;
    open_ = new Open();
    outermost_ = true;
}

SaveTransaction::~SaveTransaction() {
    if (!outermost_) {
        if (!committed_ && open_) open_->doomed = true;
        return;
    }
    if (committed_) return;
    std::unique_ptr<Open> open(open_);
    open_ = nullptr;
    RollBack(*open);
}

void SaveTransaction::Commit() {
    if (committed_) throw std::logic_error("A save transaction was committed twice");
    if (!outermost_) {
        committed_ = true;
        return;
    }
    if (open_->doomed) throw std::runtime_error("A part of this action failed; nothing of it was saved");
    if (open_->connection) open_->connection->exec("COMMIT");
    committed_ = true;
    // What runs after the commit (memory refreshed from the save) is no part of the action.
    delete open_;
    open_ = nullptr;
}

SQLite::Database* SaveTransaction::ConnectionFor(const std::string& path, int busyTimeoutMs) {
    if (!open_) return nullptr;
    if (!open_->connection) {
        auto connection = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE, busyTimeoutMs);
        connection->exec("BEGIN IMMEDIATE");
        open_->path = path;
        open_->connection = std::move(connection);
    } else if (open_->path != path) {
        throw std::logic_error("One action cannot save to two files: " + open_->path + " and " + path);
    } else if (sqlite3_get_autocommit(open_->connection->getHandle())) {
        // Some errors make SQLite roll back by itself; what followed would commit statement by
        // statement, so an action that carried on past such an error stops here.
        open_->doomed = true;
        throw std::runtime_error("The action's transaction was ended by an earlier error; nothing of it was saved");
    }
    return open_->connection.get();
}

void SaveTransaction::RollBack(Open& open) noexcept {
    if (!open.connection) return;
    // SQLite may have ended the transaction itself already (some I/O errors roll back).
    if (sqlite3_get_autocommit(open.connection->getHandle())) return;
    try {
        open.connection->exec("ROLLBACK");
    } catch (const std::exception& e) {
        // Closing the connection, right after this, rolls back whatever is left.
        Log::Warning(std::string("Rolling back an unsaved action: ") + e.what());
    }
}
