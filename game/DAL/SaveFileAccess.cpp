#include "DAL/SaveFileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string SaveFileAccess::KindOf(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

namespace {
// Errors that say the file is there but is not the game's to use.
bool IsRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }
}  // namespace

SaveFileAccess SaveFileAccess::Of(const std::string& path) {
    SaveFileAccess found;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // A folder on the way that may not be searched hides a file the player may still have.
        if (IsRefusal(errno)) found = {State::Forbidden, std::strerror(errno)};
        return found;
    }
    if (!S_ISREG(status.st_mode)) return {State::NotAFile, KindOf(status.st_mode)};
    // Opened only to be asked, never read: a regular file does not block, and the type was told
    // before.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor >= 0) {
        ::close(descriptor);
        return {State::File, ""};
    }
    if (IsRefusal(errno)) return {State::Forbidden, std::strerror(errno)};
    // Any other failure is SQLite's to meet and report.
    return {State::File, ""};
}
