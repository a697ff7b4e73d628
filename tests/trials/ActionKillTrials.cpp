// Kills the action driver with SIGKILL at random moments (fixed seed), in parallel processes,
// and audits each killed save: it must pass SQLite's integrity check and hold a state the
// script reaches between two actions, never one in the middle of an action; the next run on
// that file must start and carry on from it.
//
//   action_kill_trials <driver> [kills] [jobs] [seed]

#include "trials/DriverRun.h"
#include "trials/SaveAudit.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// A chain of kills starts on a new save after this many, so the early purchases come up again.
constexpr int kKillsPerSave = 12;

// One chain of kills at a time on a save of its own: start the driver, kill it, audit the save.
class Worker {
public:
    // What all workers found, added up under the lock.
    struct Figures {
        std::mutex lock;
        int kills = 0;
        int between = 0;
        int broken = 0;                     // not intact, or the start-up check set the file aside
        int failedRuns = 0;                 // a run on a killed save that did not start or carry on
        int regressions = 0;                // progress lost between two kills of one save
        std::map<std::string, int> during;  // action in progress at the kill
        std::vector<std::string> notes;

        void Note(const std::string& note) {
            if (notes.size() < 12) notes.push_back(note);
        }
    };

    Worker(std::string driver, fs::path root, int index, unsigned seed, std::atomic<int>& killsLeft, Figures& figures)
        : driver_(std::move(driver)), root_(std::move(root)), index_(index), random_(seed), killsLeft_(killsLeft),
          figures_(figures) {}

    void Run() {
        int onThisSave = kKillsPerSave;
        while (killsLeft_.fetch_sub(1) > 0) {
            // A save found wrong is not used again: every later kill on it would count it anew.
            if (onThisSave++ >= kKillsPerSave || !last_.consistent) {
                NewSave();
                onThisSave = 1;
            }
            KillOnce();
        }
        // The last killed save of this worker must still play.
        FinishSave();
    }

private:
    std::string File() const { return (folder_ / "dorv-fishing.db").string(); }

    void NewSave() {
        if (!folder_.empty()) FinishSave();
        folder_ = root_ / ("save-" + std::to_string(index_) + "-" + std::to_string(saves_++));
        fs::create_directories(folder_);
        last_ = SaveAudit{};
        last_.intact = last_.consistent = true;
    }

    void KillOnce() {
        // Kill at the start of one of the next few actions, at a random instant from then to a
        // little past the time the last action took.
        const int target = std::uniform_int_distribution<int>(1, 25)(random_);
        const double fraction = std::uniform_real_distribution<double>(0.0, 1.3)(random_);
        DriverRun run(driver_, folder_.string(), "100000");
        std::string lastLine;
        int begun = 0, done = 0;
        Clock::time_point begunAt{};
        bool ok = true;
        while (begun < target) {
            auto line = run.NextLine();
            if (!line) {
                ok = false;
                break;
            }
            lastLine = *line;
            if (line->rfind("begin ", 0) == 0) {
                ++begun;
                begunAt = Clock::now();
            } else if (line->rfind("done ", 0) == 0) {
                ++done;
                if (begunAt != Clock::time_point{}) span_ = Clock::now() - begunAt;
            }
        }
        if (ok) std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(span_ * fraction));
        run.Kill();
        // Lines written before the kill still tell what was under way.
        if (ok)
            while (auto line = run.NextLine()) lastLine = *line;
        Record(ok, lastLine);
    }

    void Record(bool startedAndCarriedOn, const std::string& lastLine) {
        const SaveAudit audit = SaveAudit::Of(File());
        const bool setAside = fs::exists(File() + ".broken");
        std::lock_guard<std::mutex> guard(figures_.lock);
        ++figures_.kills;
        const std::string during = lastLine.rfind("begin ", 0) == 0 ? lastLine.substr(6) : "between actions";
        ++figures_.during[during];
        if (!startedAndCarriedOn) {
            ++figures_.failedRuns;
            figures_.Note("a run on " + File() + " did not carry on (last line: " + lastLine + ")");
        }
        if (!audit.intact || setAside) {
            ++figures_.broken;
            figures_.Note(File() + ": " + (setAside ? "set aside by the start-up check" : audit.why));
        } else if (!audit.consistent) {
            ++figures_.between;
            figures_.Note(File() + " killed during " + during + ": " + audit.why);
        } else if (audit.dives < last_.dives || audit.spent < last_.spent) {
            ++figures_.regressions;
            figures_.Note(File() + ": progress went back");
        }
        if (audit.consistent && !setAside) last_ = audit;
        else last_.consistent = false;
    }

    // A run to its end on the save as the kills left it.
    void FinishSave() {
        if (!last_.consistent) return;  // counted already
        DriverRun run(driver_, folder_.string(), "3");
        int done = 0;
        while (auto line = run.NextLine())
            if (line->rfind("done ", 0) == 0) ++done;
        const int status = run.Wait();
        const SaveAudit audit = SaveAudit::Of(File());
        std::lock_guard<std::mutex> guard(figures_.lock);
        if (status != 0 || done != 3 || !audit.consistent || fs::exists(File() + ".broken")) {
            ++figures_.failedRuns;
            figures_.Note("the last run on " + File() + " ended with " + std::to_string(status) + " after " +
                          std::to_string(done) + " actions: " + audit.why);
        }
    }

    std::string driver_;
    fs::path root_;
    int index_;
    std::mt19937 random_;
    std::atomic<int>& killsLeft_;
    Figures& figures_;
    fs::path folder_;
    int saves_ = 0;
    SaveAudit last_;
    Clock::duration span_ = std::chrono::milliseconds(5);
};
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: action_kill_trials <driver> [kills] [jobs] [seed]\n", stderr);
        return 2;
    }
    const std::string driver = argv[1];
    const int kills = argc > 2 ? std::atoi(argv[2]) : 160;
    const int jobs = argc > 3 ? std::atoi(argv[3]) : 8;
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::atol(argv[4])) : 20261230u;

    char pattern[] = "/tmp/fishing-kill-trials-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const fs::path root = pattern;

    Worker::Figures figures;
    std::atomic<int> killsLeft{kills};
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i)
        threads.emplace_back(
            [&, i] { Worker(driver, root, i, seed + static_cast<unsigned>(i), killsLeft, figures).Run(); });
    for (auto& t : threads) t.join();
    std::error_code ignored;
    fs::remove_all(root, ignored);

    std::printf("kills tried: %d\n", figures.kills);
    std::printf("killed during:");
    for (const auto& [what, n] : figures.during) std::printf(" %s %d,", what.c_str(), n);
    std::printf("\nfiles found between states: %d\n", figures.between);
    std::printf("files not intact or set aside: %d\n", figures.broken);
    std::printf("runs on a killed file that failed: %d\n", figures.failedRuns);
    std::printf("saves whose progress went back: %d\n", figures.regressions);
    for (const auto& note : figures.notes) std::printf("  %s\n", note.c_str());
    const bool passed = figures.kills >= kills && figures.between == 0 && figures.broken == 0 &&
                        figures.failedRuns == 0 && figures.regressions == 0;
    std::puts(passed ? "PASSED" : "FAILED");
    return passed ? 0 : 1;
}
