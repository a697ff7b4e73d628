#pragma once
#include <chrono>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The action driver started on one save folder, its output read line by line.
class DriverRun {
public:
    // No run waits longer than this for the driver's next line.
    static constexpr auto kLineTimeout = std::chrono::seconds(20);

    DriverRun(const std::string& driver, const std::string& folder, const std::string& actions) {
        int out[2];
        // Close-on-exec, so the drivers that other threads start hold no copy of this pipe.
        if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
        std::vector<std::string> env = {"FISHING_DATA_DIR=" + folder};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("FISHING_DATA_DIR=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = driver, count = actions;
        char* argv[] = {program.data(), count.data(), nullptr};
        const int failed = posix_spawn(&pid_, driver.c_str(), &files, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&files);
        close(out[1]);
        fd_ = out[0];
        if (failed != 0) {
            close(fd_);
            throw std::runtime_error("cannot start " + driver);
        }
    }
    DriverRun(const DriverRun&) = delete;
    DriverRun& operator=(const DriverRun&) = delete;
    ~DriverRun() {
        if (pid_ > 0) Kill();
        close(fd_);
    }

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
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[512];
            const ssize_t n = read(fd_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    void Kill() {
        kill(pid_, SIGKILL);
        Wait();
    }
    // The exit status, -1 for a signal.
    int Wait() {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
};
