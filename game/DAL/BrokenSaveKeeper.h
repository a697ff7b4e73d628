#pragma once
#include <string>

// Moves a database file that failed the start-up check out of the game's way, kept for recovery
// by hand under a name of its own: "<file>.broken", then "<file>.broken.2", "<file>.broken.3"...
// A kept file is never overwritten, and its journal goes with it.
class BrokenSaveKeeper {
public:
    // Names tried before giving up; each one taken is skipped.
    static constexpr int kMaxNames = 1000;
    // SQLite's rollback journal beside a file: the file's name and this.
    static constexpr const char* kJournalSuffix = "-journal";

    // Returns where the file went, or an empty text when it was an empty file (what a start
    // killed before its first commit leaves, once SQLite has rolled back its journal), which
    // holds nothing to keep and is removed with its journal. Throws std::filesystem::filesystem_error
    // when the file can be neither moved nor removed.
    static std::string KeepAside(const std::string& path);

    // The n-th kept name (n from 1).
    static std::string KeptName(const std::string& path, int n);

    // The file and its journal belong together: a journal left behind would be replayed into the
    // next file of that name, so both go.
    static void RemoveWithJournal(const std::string& path);
    // Anything at the path, a dangling symbolic link included.
    static bool Occupied(const std::string& path);
};
