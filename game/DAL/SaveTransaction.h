#pragma once
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

// One player action as one transaction: while a scope is alive, every statement of the query
// helpers on the save runs on one shared connection, opened with BEGIN IMMEDIATE before the
// first of them, so a kill at any instant leaves the file as before the action or as after it.
// Commit() commits; leaving the scope without it rolls everything back. A scope opened inside
// another joins it, and only the outermost commits; an inner scope left without its Commit()
// dooms the whole transaction, so nothing half-done can be committed by a caller that caught
// the error. Main thread only, like every statement of the game.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Throws when the commit fails or an inner scope failed; the scope then rolls back. After
    // the outermost commit, statements of the same scope run on their own again.
    void Commit();

    // For the query helpers: the connection the open transaction holds on that file, opened
    // (with BEGIN IMMEDIATE) on first use; null when no scope is alive. A scope spans one file:
    // a statement on another file while it is alive is an error.
    static SQLite::Database* ConnectionFor(const std::string& path, int busyTimeoutMs);
    static bool IsActive() { return open_ != nullptr; }

private:
    struct Open;
    static void RollBack(Open& open) noexcept;

    static inline Open* open_ = nullptr;
    bool outermost_ = false;
    bool committed_ = false;
};
