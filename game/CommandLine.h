#pragma once
#include <string>
#include <vector>

// What the game's command line asks for, read and checked before anything starts, so a mistake
// is one clear message and not a half-started game.
class CommandLine {
public:
    enum class Action { Run, Help, Fail };

    // The arguments after the program's name.
    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();

    Action action = Action::Run;
    // Negative: no bound.
    int frames = -1;
    // Written as a PNG from the last frame when the run ends; empty: none.
    std::string screenshot;
    // Why the command line was refused (Action::Fail).
    std::string error;
    // Worth telling the player, but no reason to stop.
    std::vector<std::string> notes;
};
