#include "DAL/BrokenSaveKeeper.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr const char* kJournal = BrokenSaveKeeper::kJournalSuffix;

// Anything at the name, a dangling link included; a lone journal counts too, since it would be
// replayed into the file moved there.
bool Taken(const std::string& name) {
    return BrokenSaveKeeper::Occupied(name) || BrokenSaveKeeper::Occupied(name + kJournal);
}

// Moves without ever replacing what is at the target; false when the target is taken after all.
bool MoveIfFree(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        // A file system without the no-replace move: the name was free just now, and the save
        // folder is locked against other copies of the game.
        if (Taken(to)) return false;
        if (std::rename(from.c_str(), to.c_str()) == 0) return true;
        error = errno;
    }
    if (error == EEXIST || error == ENOTEMPTY) return false;
    throw fs::filesystem_error("The database file could not be kept aside", from, to,
                               std::error_code(error, std::generic_category()));
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return !error && fs::is_regular_file(status) && fs::file_size(path, error) == 0 && !error;
}
}  // namespace

void BrokenSaveKeeper::RemoveWithJournal(const std::string& path) {
    fs::remove(path);
    fs::remove(path + kJournal);
}

bool BrokenSaveKeeper::Occupied(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string BrokenSaveKeeper::KeptName(const std::string& path, int n) {
    std::string name = path + ".broken";
    if (n > 1) {
        name += '.';
        name += std::to_string(n);
    }
    return name;
}

std::string BrokenSaveKeeper::KeepAside(const std::string& path) {
    if (IsEmptyFile(path)) {
        RemoveWithJournal(path);
        return {};
    }
    for (int n = 1; n <= kMaxNames; ++n) {
        const std::string kept = KeptName(path, n);
        if (Taken(kept) || !MoveIfFree(path, kept)) continue;
        if (Occupied(path + kJournal)) {
            // The file is kept already; a journal that stays behind is dropped by SQLite when the
            // new, empty file is made, so it is not worth failing the start for.
            try {
                MoveIfFree(path + kJournal, kept + kJournal);
            } catch (const fs::filesystem_error&) {}
        }
        return kept;
    }
    throw fs::filesystem_error("Every name to keep the database file aside is taken", path,
                               std::make_error_code(std::errc::file_exists));
}
