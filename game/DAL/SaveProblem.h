#pragma once
#include <stdexcept>
#include <string>

// A save the game cannot play on: in use by another program, held by a running copy of the game,
// or impossible to make or write. The start shows it to the player and stops; the message names
// the save folder.
class SaveProblem : public std::runtime_error {
public:
    static SaveProblem InUse(const std::string& folder);
    static SaveProblem AlreadyRunning(const std::string& folder);
    static SaveProblem Unusable(const std::string& folder, const std::string& reason);

private:
    explicit SaveProblem(const std::string& message) : std::runtime_error(message) {}
};
