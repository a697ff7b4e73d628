#pragma once
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// Programs a test starts (a display server, the game), all in one process group of their own.
// Each gets a parent-death signal, so they end with the test process however it ends; the
// destructor ends the whole group, whatever the programs started in turn.
class ProcessGroup {
public:
    ProcessGroup() = default;
    ~ProcessGroup() { EndAll(); }
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    // Starts argv[0] (a path, or a name looked up on PATH) in the group; when given, this process's
    // fd reaches the child as fdInChild. Returns the child's pid, or 0.
    pid_t Start(const std::vector<std::string>& argv, int fd = -1, int fdInChild = -1) {
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        const pid_t parent = ::getpid();
        const pid_t group = group_;
        const pid_t pid = ::fork();
        if (pid < 0) return 0;
        if (pid == 0) {
            // Only async-signal-safe calls from here: the test process has threads.
            ::setpgid(0, group);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);  // the test died before the signal was set
            if (fd >= 0 && fdInChild >= 0) {
                if (fd == fdInChild) ::fcntl(fd, F_SETFD, 0);
                else ::dup2(fd, fdInChild);
            }
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        // Set from both sides, so the group exists whichever runs first.
        ::setpgid(pid, group);
        if (group_ == 0) group_ = pid;
        children_.push_back(pid);
        return pid;
    }

    // Whether a child of the group is still running (an ended one is reaped).
    bool Running(pid_t pid) {
        if (pid <= 0) return false;
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) Forget(pid);
        return done == 0;
    }

    // Asks one child to end, then makes it; waits for it.
    void End(pid_t pid) {
        if (pid <= 0 || !Known(pid)) return;
        ::kill(pid, SIGTERM);
        if (!Reaped(pid, std::chrono::seconds(5))) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        Forget(pid);
    }

    // Ends every process of the group, those the children started too.
    void EndAll() {
        if (group_ == 0) return;
        if (children_.empty()) {
            group_ = 0;  // all reaped: the number may name someone else's group by now
            return;
        }
        ::kill(-group_, SIGTERM);
        for (pid_t pid : std::vector<pid_t>(children_))
            if (Reaped(pid, std::chrono::seconds(5))) Forget(pid);
        ::kill(-group_, SIGKILL);
        for (pid_t pid : children_) {
            ::kill(pid, SIGKILL);  // in case it could not join the group
            ::waitpid(pid, nullptr, 0);
        }
        children_.clear();
        group_ = 0;
    }

private:
    bool Known(pid_t pid) const {
        for (pid_t child : children_)
            if (child == pid) return true;
        return false;
    }
    void Forget(pid_t pid) { std::erase(children_, pid); }
    static bool Reaped(pid_t pid, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
            if (done == pid || (done < 0 && errno == ECHILD)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    pid_t group_ = 0;
    std::vector<pid_t> children_;
};
