#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started with posix_spawn, its output in a file, stopped with SIGKILL at the latest
// when this object goes. Waits are polled and bounded.
class ChildProcess {
public:
    static constexpr int kSignalled = -1;
    static constexpr int kTimedOut = -2;

    // environment: "NAME=value" entries added to (and replacing those of) this process's own;
    // unset: names removed. pipeIn/pipeOut: when true, the child's stdin / stdout is a pipe
    // to this process (stdout then no longer goes to the output file).
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::vector<std::string>& unset, const std::string& outputFile, bool pipeIn = false,
                 bool pipeOut = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code, kSignalled, or kTimedOut (the child is then killed).
    int Wait(std::chrono::milliseconds limit);
    void Kill();
    // Whether the child has ended, without waiting.
    bool Ended();
    std::string Output() const;

    // The pipes, when asked for; -1 otherwise. CloseInput ends the child's stdin.
    int OutputPipe() const { return fromChild_; }
    void CloseInput();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string outputFile_;
};
