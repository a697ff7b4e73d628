#include "DAL/SaveFolderLock.h"

#include "DAL/SaveProblem.h"
#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    // The folder, not a file in it: nothing is left behind, and a folder the game cannot write
    // to is still told apart from one that is taken.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw SaveProblem::Unusable(folder, std::strerror(errno));
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        if (error == EWOULDBLOCK) throw SaveProblem::AlreadyRunning(folder);
        // A file system without such locks must not stop the game: it plays on unguarded.
        Log::Warning("The save folder \"" + folder + "\" cannot be locked: " + std::strerror(error));
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}
