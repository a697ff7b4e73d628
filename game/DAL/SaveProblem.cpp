/*
 * Builds the texts the player reads when the save cannot be played on. Each factory sets the
 * folder, file or system reason it is given into a message and returns the exception by value, so
 * the throw stays with the caller. The constructor is private, which keeps the wording of these
 * messages in one place.
 */
#include "DAL/SaveProblem.h"

SaveProblem SaveProblem::InUse(const std::string& folder) {
    return SaveProblem("The save in \"" + folder +
                       "\" is in use by another program. Close that program and start the game again.");
}

SaveProblem SaveProblem::AlreadyRunning(const std::string& folder) {
    return SaveProblem("The game is already running with the save in \"" + folder + "\".");
}

SaveProblem SaveProblem::Unusable(const std::string& folder, const std::string& reason) {
    return SaveProblem("The save in \"" + folder + "\" cannot be made or written (" + reason +
                       "). The game does not start without saving.");
}

// SaveFileLock gives the resolved path as file and the save's own path as through. A symbolic link
// makes the two differ, so the message names both.
SaveProblem SaveProblem::FileAlreadyRunning(const std::string& file, const std::string& through) {
    // A hard link leads nowhere else: the same file is another folder's too.
    if (file == through)
        return SaveProblem("The game is already running with the save file \"" + file +
                           "\", which another save folder shares.");
    return SaveProblem("The game is already running with the save file \"" + file + "\", which \"" + through +
                       "\" leads to.");
}

SaveProblem SaveProblem::NoAccess(const std::string& file, const std::string& reason) {
    return SaveProblem("The save file \"" + file + "\" cannot be opened (" + reason +
                       "). It is left as it is: let the game read and write it, then start the game again.");
}
