#pragma once
#include <string>

// One running game per save file as well as per folder: two save folders whose files are one
// file (a symbolic or a hard link) would each overwrite the other's progress, and each folder's
// lock holds only its own folder. An advisory lock (flock) on the file the save's path leads to,
// held as long as this object lives; SQLite's own locks on the file are of another kind and are
// not touched.
class SaveFileLock {
public:
    // Locks the file at the path when there is one. Throws SaveProblem::FileAlreadyRunning when
    // another open lock holds it. A file that cannot be opened is not locked: the start-up check
    // says what is wrong with it.
    explicit SaveFileLock(std::string path);
    ~SaveFileLock();
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

    // After the start-up check, which may have made the file anew: locks the file now at the path.
    void Renew();

private:
    void Release();

    std::string path_;
    int descriptor_ = -1;
};
