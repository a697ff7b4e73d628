#pragma once
#include <string>

// What is at one of the save's paths (the file, its journal), told before SQLite opens it:
// SQLite would wait for ever on a FIFO, and would take a file it may not open for a broken one.
// Symbolic links are followed, as SQLite follows them.
class SaveFileAccess {
public:
    enum class State {
        Absent,     // nothing, or a link that leads nowhere
        File,       // a regular file the game may read and write
        NotAFile,   // a folder, a FIFO, a socket or a device
        Forbidden,  // there, but the game may not open it for reading and writing
    };

    static SaveFileAccess Of(const std::string& path);
    // What a file of this mode is, for a message: "a folder", "a FIFO", "a socket", "a device".
    static std::string KindOf(unsigned mode);

    State state = State::Absent;
    // What it is instead of a file ("a FIFO"), or why it may not be opened.
    std::string detail;
};
