// Kills the action driver with SIGKILL at random moments (fixed seed), in parallel processes,
// and audits each killed save: it must pass SQLite's integrity check and hold a state the
// script reaches between two actions, never one in the middle of an action; the next run on
// that file must start and carry on from it.
//
//   action_kill_trials <driver> [kills] [jobs] [seed]

#include "trials/ActionScript.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// No run waits longer than this for the driver's next line.
constexpr auto kLineTimeout = std::chrono::seconds(20);
// A chain of kills starts on a new save after this many, so the early purchases come up again.
constexpr int kKillsPerSave = 12;

// ---- the audit of a save --------------------------------------------------------------------

struct Audit {
    bool intact = false;      // integrity check "ok"
    bool consistent = false;  // a state between two actions
    std::string why;          // what is wrong, when something is
    long dives = 0;
    long spent = 0;
};

Audit AuditSave(const std::string& path) {
    Audit audit;
    try {
        // Read-write, so a journal left by the kill is rolled back as the next run would.
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        const std::string integrity = db.execAndGet("PRAGMA integrity_check").getString();
        if (integrity != "ok") {
            audit.why = "integrity check: " + integrity;
            return audit;
        }
        audit.intact = true;
        std::ostringstream why;

        std::map<std::string, std::pair<long, bool>> catches;  // name to (count, caught flag)
        long otherCatches = 0;
        SQLite::Statement fish(db, "SELECT Name, FishCount, WasCaught FROM Fish");
        while (fish.executeStep()) {
            const std::string name = fish.getColumn(0).getString();
            if (name == ActionScript::kFish)
                catches[name] = {fish.getColumn(1).getInt64(), fish.getColumn(2).getInt() != 0};
            else otherCatches += fish.getColumn(1).getInt64() + fish.getColumn(2).getInt();
        }
        SQLite::Statement treasures(db, "SELECT Name, TreasureCount, WasCaught FROM Treasure");
        while (treasures.executeStep()) {
            const std::string name = treasures.getColumn(0).getString();
            bool scripted = false;
            for (const char* t : ActionScript::kTreasures) scripted = scripted || name == t;
            if (scripted) catches[name] = {treasures.getColumn(1).getInt64(), treasures.getColumn(2).getInt() != 0};
            else otherCatches += treasures.getColumn(1).getInt64() + treasures.getColumn(2).getInt();
        }
        if (catches.size() != 4) why << "scripted catches missing; ";
        if (otherCatches != 0) why << "unscripted catches; ";
        audit.dives = catches[ActionScript::kFish].first;
        for (const auto& [name, c] : catches) {
            if (c.first != audit.dives) why << name << " counted " << c.first << " times in " << audit.dives << " dives; ";
            if (c.second != (audit.dives > 0)) why << name << " caught flag " << c.second << "; ";
        }

        long diveValue = 0;
        SQLite::Statement values(db, "SELECT Price FROM Fish WHERE Name = @n");
        values.bind("@n", ActionScript::kFish);
        if (values.executeStep()) diveValue += static_cast<long>(values.getColumn(0).getDouble());
        for (const char* t : ActionScript::kTreasures) {
            SQLite::Statement price(db, "SELECT Price FROM Treasure WHERE Name = @n");
            price.bind("@n", t);
            if (price.executeStep()) diveValue += static_cast<long>(price.getColumn(0).getDouble());
        }

        ActionScript::Progress progress;
        ActionScript::Prices hooks, ships;
        auto owned = [&](const char* table, ActionScript::Prices& prices, int& upTo) {
            bool gap = false;
            upTo = 0;
            SQLite::Statement rows(db, std::string("SELECT Id, Price, IsBought FROM ") + table + " ORDER BY Id");
            while (rows.executeStep()) {
                const int id = rows.getColumn(0).getInt();
                prices[id] = static_cast<int>(rows.getColumn(1).getDouble());
                const bool bought = rows.getColumn(2).getInt() != 0;
                if (bought && gap) why << table << " bought out of order; ";
                if (bought) upTo = id;
                else gap = true;
            }
        };
        owned("Hooks", hooks, progress.hooksOwned);
        owned("Ships", ships, progress.shipsOwned);
        SQLite::Statement equipment(db, "SELECT HookId, ShipId, LineLength, HookCapacity FROM CurrentEquipment WHERE Id = 1");
        if (!equipment.executeStep()) {
            why << "no equipment row; ";
        } else {
            progress.lineLength = static_cast<float>(equipment.getColumn(2).getDouble());
            progress.hookCapacity = equipment.getColumn(3).getInt();
            // Each purchase selects what it bought, and the script buys in the rows' order.
            if (equipment.getColumn(0).getInt() != progress.hooksOwned) why << "selected hook is not the last bought; ";
            if (equipment.getColumn(1).getInt() != progress.shipsOwned) why << "selected boat is not the last bought; ";
        }
        const auto spent = ActionScript::Spent(progress, hooks, ships);
        if (!spent) why << "equipment off the upgrade steps; ";
        audit.spent = spent.value_or(0);
        const double money = db.execAndGet("SELECT UserMoney FROM Statistics WHERE Id = 1").getDouble();
        const double expected = static_cast<double>(audit.dives * diveValue - audit.spent);
        if (money != expected)
            why << "money " << money << " but " << audit.dives << " dives less " << audit.spent << " spent make "
                << expected << "; ";
        audit.why = why.str();
        audit.consistent = audit.why.empty();
    } catch (const std::exception& e) {
        audit.why = std::string("unreadable: ") + e.what();
    }
    return audit;
}

// ---- one run of the driver ------------------------------------------------------------------

class DriverRun {
public:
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
    ~DriverRun() {
        if (pid_ > 0) Kill();
        close(fd_);
    }

    // The next whole line, or nothing once the driver has closed its output or stays silent.
    std::optional<std::string> NextLine() {
        const auto deadline = Clock::now() + kLineTimeout;
        while (true) {
            if (auto at = buffer_.find('\n'); at != std::string::npos) {
                std::string line = buffer_.substr(0, at);
                buffer_.erase(0, at + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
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
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
};

// ---- the trials -----------------------------------------------------------------------------

struct Figures {
    std::mutex lock;
    int kills = 0;
    int between = 0;
    int broken = 0;         // not intact, or the start-up check set the file aside
    int failedRuns = 0;     // a run on a killed save that did not start or carry on
    int regressions = 0;    // progress lost between two kills of one save
    std::map<std::string, int> during;  // action in progress at the kill
    std::vector<std::string> notes;

    void Note(const std::string& note) {
        if (notes.size() < 12) notes.push_back(note);
    }
};

class Worker {
public:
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
        last_ = Audit{};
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
        const Audit audit = AuditSave(File());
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
        const Audit audit = AuditSave(File());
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
    Audit last_;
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

    Figures figures;
    std::atomic<int> killsLeft{kills};
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i)
        threads.emplace_back([&, i] { Worker(driver, root, i, seed + static_cast<unsigned>(i), killsLeft, figures).Run(); });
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
