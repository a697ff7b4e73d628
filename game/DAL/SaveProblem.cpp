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
