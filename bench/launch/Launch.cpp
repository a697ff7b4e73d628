// Runs a program once and prints two wall times from the launch, in microseconds: to its first
// frame on screen (through the preloaded FirstFrameShim) and to its end. The program's standard
// output is discarded; its errors pass through. Exits non-zero when the program fails or never
// presents a frame.
// Usage: bench_launch PROGRAM [ARGS...]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: bench_launch PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("bench_launch: pipe");
        return 1;
    }
    std::string preload = BENCH_FIRST_FRAME_SHIM;
    if (const char* earlier = std::getenv("LD_PRELOAD"); earlier && *earlier) preload += std::string(":") + earlier;
    setenv("LD_PRELOAD", preload.c_str(), 1);
    setenv("BENCH_FIRST_FRAME_FD", std::to_string(pipeFds[1]).c_str(), 1);

    const long long start = NowNs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_launch: fork");
        return 1;
    }
    if (child == 0) {
        close(pipeFds[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        std::fprintf(stderr, "bench_launch: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const long long end = NowNs();
    long long firstFrame = 0;
    const bool presented = read(pipeFds[0], &firstFrame, sizeof firstFrame) == sizeof firstFrame;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_launch: %s failed (status %d)\n", argv[1], status);
        return 1;
    }
    if (!presented) {
        std::fprintf(stderr, "bench_launch: %s ended without presenting a frame\n", argv[1]);
        return 1;
    }
    std::printf("%lld %lld\n", (firstFrame - start) / 1000, (end - start) / 1000);
    return 0;
}
