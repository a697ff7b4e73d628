#pragma once
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// CPU seconds this process's threads have used, grouped by what they do: the main thread, the
// software GL driver's rasteriser threads ("llvmpipe-N"), and the rest (decoders, audio, SDL).
// Read before and after a stretch of frames, the difference is where that stretch's time went.
class ThreadTimes {
public:
    double main = 0.0;
    double rasteriser = 0.0;
    double other = 0.0;
    double Total() const { return main + rasteriser + other; }

    static ThreadTimes Now() {
        ThreadTimes t;
        const long ticks = ::sysconf(_SC_CLK_TCK);
        const std::string self = std::to_string(::getpid());
        DIR* tasks = ::opendir("/proc/self/task");
        if (!tasks) return t;
        while (dirent* entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(std::string("/proc/self/task/") + entry->d_name + "/stat");
            std::string line;
            if (!std::getline(stat, line)) continue;
            // "tid (name) state ..." : the name may hold blanks, so it is cut at the last ')'.
            const auto open = line.find('('), close = line.rfind(')');
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string name = line.substr(open + 1, close - open - 1);
            std::istringstream rest(line.substr(close + 2));
            std::string field;
            unsigned long long utime = 0, stime = 0;
            // Fields 3 to 13 come before utime (14) and stime (15).
            for (int i = 3; i <= 13 && rest >> field; ++i) {}
            rest >> utime >> stime;
            const double seconds = static_cast<double>(utime + stime) / static_cast<double>(ticks);
            if (self == entry->d_name) t.main += seconds;
            else if (name.rfind("llvmpipe", 0) == 0) t.rasteriser += seconds;
        }
        ::closedir(tasks);
        // The whole process, threads that have ended included: the rest is the other threads'.
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const double total =
            usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
        t.other = total > t.main + t.rasteriser ? total - t.main - t.rasteriser : 0.0;
        return t;
    }
    ThreadTimes operator-(const ThreadTimes& o) const {
        ThreadTimes t;
        t.main = main - o.main;
        t.rasteriser = rasteriser - o.rasteriser;
        // The rest is a difference of two roundings: never below nothing.
        t.other = other > o.other ? other - o.other : 0.0;
        return t;
    }
    // One line for bench/screens.sh: cores used over wall seconds, by group.
    void Print(std::FILE* out, double wall, long frames) const {
        std::fprintf(out, "cores %.3f main %.3f rasteriser %.3f other %.3f frames %ld wall %.2f\n", Total() / wall,
                     main / wall, rasteriser / wall, other / wall, frames, wall);
    }
};
