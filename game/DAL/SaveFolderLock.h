#pragma once
#include <string>

// One running game per save folder: an advisory lock (flock) on the folder itself, held as long
// as this object lives. Two games on one file would each overwrite the other's progress.
class SaveFolderLock {
public:
    // Throws SaveProblem::AlreadyRunning when another open lock holds the folder, and
    // SaveProblem::Unusable when the folder cannot be opened. Where the file system has
    // no such locks, it logs a warning and holds nothing.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    int descriptor_ = -1;
};
