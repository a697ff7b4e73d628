#pragma once
#include "trials/ChildProcess.h"

#include <chrono>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

// The action driver started on one save folder, its output read line by line; what it logs goes
// to a file beside the folder.
class DriverRun {
public:
    // No run waits longer than this for the driver's next line, or for its end.
    static constexpr auto kLineTimeout = std::chrono::seconds(20);

    DriverRun(const std::string& driver, const std::string& folder, const std::string& actions)
        : process_({driver, actions}, {"FISHING_DATA_DIR=" + folder}, {}, folder + ".log", false, true) {}

    // The next whole line, or nothing once the driver has closed its output or stays silent.
    std::optional<std::string> NextLine() {
        const auto deadline = std::chrono::steady_clock::now() + kLineTimeout;
        while (true) {
            if (auto at = buffer_.find('\n'); at != std::string::npos) {
                std::string line = buffer_.substr(0, at);
                buffer_.erase(0, at + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) return std::nullopt;
            pollfd p{process_.OutputPipe(), POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[512];
            const ssize_t n = read(process_.OutputPipe(), chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    void Kill() { process_.Kill(); }
    // The exit status; ChildProcess::kSignalled for a signal, kTimedOut for a driver that would
    // not end (it is killed).
    int Wait() { return process_.Wait(kLineTimeout); }

private:
    ChildProcess process_;
    std::string buffer_;
};
