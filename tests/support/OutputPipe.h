#pragma once
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

// What a program started by a test writes, read as it comes: the test waits on the pipe for the
// line it needs (the copy of the game holds its save, the server took a display) instead of
// polling a file with sleeps. The read end stays open as long as this lives, so the program never
// writes into a closed pipe, which would end it.
class OutputPipe {
public:
    OutputPipe() {
        if (::pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
    }
    ~OutputPipe() {
        CloseWriteEnd();
        if (ends_[0] >= 0) ::close(ends_[0]);
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    // For the program (ProcessGroup::Start); -1 when the pipe could not be made.
    int writeEnd() const { return ends_[1]; }
    // Once the program holds the write end: its end then ends the pipe.
    void CloseWriteEnd() {
        if (ends_[1] >= 0) ::close(ends_[1]);
        ends_[1] = -1;
    }

    // Reads until text has come (true), or the program's output ended, or nothing came for quietMs.
    bool WaitFor(const std::string& text, int quietMs) {
        while (read_.find(text) == std::string::npos) {
            if (ends_[0] < 0) return false;
            pollfd ready{ends_[0], POLLIN, 0};
            const int polled = ::poll(&ready, 1, quietMs);
            if (polled < 0 && errno == EINTR) continue;
            if (polled <= 0) return false;
            char buffer[4096];
            const ssize_t got = ::read(ends_[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            read_.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    // All that was read so far.
    const std::string& read() const { return read_; }

private:
    int ends_[2] = {-1, -1};
    std::string read_;
};
