#include "DAL/SaveFileLock.h"

#include "DAL/SaveProblem.h"
#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

SaveFileLock::SaveFileLock(std::string path) : path_(std::move(path)) { Renew(); }

SaveFileLock::~SaveFileLock() { Release(); }

void SaveFileLock::Release() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

void SaveFileLock::Renew() {
    struct stat now {};
    if (::stat(path_.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) {
        Release();
        return;
    }
    struct stat held {};
    if (descriptor_ >= 0 && ::fstat(descriptor_, &held) == 0 && held.st_dev == now.st_dev && held.st_ino == now.st_ino)
        return;
    // Read only and never read: the lock needs an open file, nothing more.
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        Release();
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            std::error_code ignored;
            const std::string file = std::filesystem::canonical(path_, ignored).string();
            throw SaveProblem::FileAlreadyRunning(file.empty() ? path_ : file, path_);
        }
        // A file system without such locks must not stop the game; the folder's lock still holds.
        Log::Warning("The save file \"" + path_ + "\" cannot be locked: " + std::strerror(error));
        Release();
        return;
    }
    // The file the check moved aside is no longer the save: its lock goes.
    Release();
    descriptor_ = descriptor;
}
