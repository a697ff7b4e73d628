#pragma once
#include <stdexcept>
#include <string>

// A save the game cannot play on: in use by another program, held by a running copy of the game,
// impossible to make or write, or a file the player has not let the game open. The start shows
// it to the player and stops; the message names the save folder or the file.
class SaveProblem : public std::runtime_error {
public:
    static SaveProblem InUse(const std::string& folder);
    static SaveProblem AlreadyRunning(const std::string& folder);
    static SaveProblem Unusable(const std::string& folder, const std::string& reason);
    // The file the save's path leads to, through a link, is another running game's save.
    static SaveProblem FileAlreadyRunning(const std::string& file, const std::string& through);
    // A file (or journal) that is there but may not be opened: a matter of permissions, which
    // the player can mend, so it is left where it is.
    static SaveProblem NoAccess(const std::string& file, const std::string& reason);

private:
    explicit SaveProblem(const std::string& message) : std::runtime_error(message) {}
};
