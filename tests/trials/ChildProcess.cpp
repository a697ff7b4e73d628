/*
 * Starts a program with an adjusted environment and redirected standard streams, then tracks it
 * until its exit status is collected. Ended, Wait and Kill share the pid, the status and the
 * reaped flag: whichever collects the child first sets the flag, and the others then leave the pid
 * alone. The destructor goes through Kill, so a child still running ends with its object.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::vector<std::string>& unset, const std::string& outputFile, bool pipeIn,
                           bool pipeOut)
    : outputFile_(outputFile) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text;
    }
    for (const std::string& name : unset) variables.erase(name);
    // Added after the removals, so a name in both lists ends up set. The name ends at the first
    // '=': "A=b=c" replaces A.
    for (const std::string& text : environment) variables[text.substr(0, text.find('='))] = text;
    std::vector<std::string> envTexts;
    for (const auto& [name, text] : variables) envTexts.push_back(text);
    std::vector<char*> envp, args;
    // These pointers reach into the strings of envTexts, which must not grow or go before the
    // spawn.
    for (std::string& text : envTexts) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> argTexts = argv;
    for (std::string& text : argTexts) args.push_back(text.data());
    args.push_back(nullptr);

    int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1};
    // Close-on-exec keeps the raw pipe ends out of the child; the dup2 copies on stdin and stdout
    // stay open. A child holding its own stdin's write end would never see end of file.
    if (pipeIn && ::pipe2(inPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (pipeOut && ::pipe2(outPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeIn) posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Copies stderr, so stderr must already point at the output file.
    if (pipeOut) posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    else posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const int error = ::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (pipeIn) {
        ::close(inPipe[0]);
        toChild_ = inPipe[1];
    }
    // While this process held the write end, reading the pipe would never reach end of file.
    if (pipeOut) {
        ::close(outPipe[1]);
        fromChild_ = outPipe[0];
    }
    if (error != 0) throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess() {
    Kill();
    CloseInput();
    if (fromChild_ >= 0) ::close(fromChild_);
}

bool ChildProcess::Ended() {
    if (reaped_) return true;
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
    return reaped_;
}

int ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Ended()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Exit codes are 0 to 255, so the negative constants cannot be mistaken for one.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : kSignalled;
}

void ChildProcess::Kill() {
    // A reaped pid may belong to another process by now, and kill with -1 would signal every
    // process it may.
    if (reaped_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    reaped_ = true;
}

void ChildProcess::CloseInput() {
    if (toChild_ >= 0) ::close(toChild_);
    // Makes a second call, such as the destructor's, do nothing.
    toChild_ = -1;
}

std::string ChildProcess::Output() const {
    std::ostringstream text;
    text << std::ifstream(outputFile_).rdbuf();
    return text.str();
}
