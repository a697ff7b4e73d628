#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// The game's own executable run headless over a given resources folder for a number of frames,
// several at once, each as its own process so a crash is a signal and not the end of the trials.
class GameRun {
public:
    // Each run is bounded by an alarm that survives exec, so a hung game is SIGALRM, never a wait.
    static constexpr unsigned kSecondsBound = 30;
    // Far above the game's own address space, yet a picture that asks for many gigabytes gets a
    // failed allocation and not the shared machine's memory.
    static constexpr rlim_t kAddressSpaceBound = rlim_t{6} << 30;
    // A game stuck in a loop that logs can fill the disk within the time bound; past this size
    // of any file it writes, it gets SIGXFSZ.
    static constexpr rlim_t kFileSizeBound = rlim_t{64} << 20;

    struct Request {
        std::filesystem::path resources;
        // The save folder and the run's working folder; the log is written there.
        std::filesystem::path data;
        int frames = 40;
    };
    struct Outcome {
        int exitCode = -1;
        int signal = 0;
        long peakKilobytes = 0;
        std::string log;

        // Stopped by a bound: did not end in time, or wrote without end.
        bool TimedOut() const { return signal == SIGALRM || signal == SIGXFSZ; }
        bool Crashed() const { return signal != 0 && !TimedOut(); }
        std::string Describe() const {
            std::ostringstream text;
            if (signal) text << "signal " << signal << " (" << strsignal(signal) << ")";
            else text << "exit " << exitCode;
            // The log's end: a crash's last words, not pages of the same warning.
            constexpr std::size_t kShown = 6000;
            text << ", peak " << peakKilobytes / 1024 << " MB\n"
                 << (log.size() > kShown ? "...\n" + log.substr(log.size() - kShown) : log);
            return text.str();
        }
    };

    // The build folder's executable: the resources this build generated sit beside it.
    static std::filesystem::path Executable() {
        return std::filesystem::path(FISHING_TEST_RESOURCES).parent_path() / "fishing";
    }

    // Runs every request, a few at a time, and waits for all; outcomes in the requests' order.
    static std::vector<Outcome> RunAll(const std::vector<Request>& requests) {
        const int parallel = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u));
        std::vector<Outcome> outcomes(requests.size());
        std::map<pid_t, std::size_t> running;
        std::size_t next = 0;
        while (next < requests.size() || !running.empty()) {
            while (next < requests.size() && static_cast<int>(running.size()) < parallel) {
                const pid_t pid = Start(requests[next]);
                if (pid < 0) {
                    ADD_FAILURE() << "could not start the game: " << std::strerror(errno);
                    return outcomes;
                }
                running.emplace(pid, next++);
            }
            int status = 0;
            rusage usage{};
            const pid_t done = wait4(-1, &status, 0, &usage);
            if (done < 0) {
                if (errno == EINTR) continue;
                ADD_FAILURE() << "waiting for the game failed: " << std::strerror(errno);
                return outcomes;
            }
            auto it = running.find(done);
            if (it == running.end()) continue;
            Outcome& outcome = outcomes[it->second];
            if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
            outcome.peakKilobytes = usage.ru_maxrss;
            std::ostringstream log;
            log << std::ifstream(LogOf(requests[it->second])).rdbuf();
            outcome.log = log.str();
            running.erase(it);
        }
        return outcomes;
    }

private:
    static std::filesystem::path LogOf(const Request& request) { return request.data / "game.log"; }

    static pid_t Start(const Request& request) {
        std::filesystem::create_directories(request.data);
        // Everything the child needs is made before fork: after it only async-signal-safe calls.
        const std::string executable = Executable().string();
        const std::string frames = std::to_string(request.frames);
        const std::string log = LogOf(request).string();
        const std::string data = request.data.string();
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "SDL_VIDEODRIVER" ||
                name == "SDL_AUDIODRIVER" || name == "FISHING_DATA_DIR" || name == "FISHING_RESOURCES")
                continue;
            environment.push_back(text);
        }
        environment.push_back("SDL_VIDEODRIVER=offscreen");
        environment.push_back("SDL_AUDIODRIVER=dummy");
        environment.push_back("FISHING_DATA_DIR=" + data);
        environment.push_back("FISHING_RESOURCES=" + request.resources.string());
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        const char* argv[] = {"fishing", "--frames", frames.c_str(), nullptr};

        const pid_t pid = fork();
        if (pid != 0) return pid;
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0 || chdir(data.c_str()) != 0)
            _exit(127);
        const rlimit space{kAddressSpaceBound, kAddressSpaceBound};
        const rlimit fileSize{kFileSizeBound, kFileSizeBound};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_AS, &space);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCore);
        alarm(kSecondsBound);
        execve(executable.c_str(), const_cast<char**>(argv), envp.data());
        _exit(127);
    }
};
