// Trials of the save file against the real game: starts killed at random moments, and broken,
// odd or held save files. Each start is the game's own executable, offscreen, on a save folder
// of its own. Prints its figures; exits non-zero on any failure.
#include "ChildProcess.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {
// Folder of the built game, set by the build: it must hold the executable "fishing" and its
// Resources folder.
const std::string kBuild = FISHING_TRIALS_BUILD;
const std::string kDb = "dorv-fishing.db";
// SQLite names its rollback journal after the database file with "-journal" added; the trials
// depend on that to see a transaction begin and end.
const std::string kJournal = "dorv-fishing.db-journal";
constexpr int kKills = 100;
constexpr unsigned kSeed = 20261230;
// Bound for each single wait on a child process, not for the whole program.
constexpr auto kRunLimit = std::chrono::seconds(60);

// Guards the list below while the worker threads run; main reads the list without it, after they
// are joined.
std::mutex failuresMutex;
std::vector<std::string> failures;

// Only records the failure and returns, so a trial goes on to its later checks unless its own code
// stops it.
void Fail(const std::string& what) {
    std::lock_guard<std::mutex> lock(failuresMutex);
    failures.push_back(what);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the bytes are flushed and the file closed when the statement ends,
// before a game or SQLite opens it.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Lets the trial program start itself again in one of the helper modes, wherever it was built;
// relies on Linux's /proc.
std::string SelfPath() { return fs::read_symlink("/proc/self/exe").string(); }

// The log goes beside the save folder, not into it: folder "kill-4" with log name "next" gives
// "kill-4-next.log" in the parent. Different log names keep the several starts on one folder
// apart.
std::unique_ptr<ChildProcess> StartGame(const fs::path& folder, const std::string& logName, int frames = 3) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{kBuild + "/fishing", "--frames", std::to_string(frames)},
        std::vector<std::string>{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                 "FISHING_DATA_DIR=" + folder.string(), "FISHING_RESOURCES=" + kBuild + "/Resources"},
        std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY"},
        (folder.parent_path() / (folder.filename().string() + "-" + logName + ".log")).string());
}

// Runs the game to its end; the exit code, and its output in *output.
int RunGame(const fs::path& folder, const std::string& logName, std::string* output = nullptr) {
    auto game = StartGame(folder, logName);
    const int code = game->Wait(kRunLimit);
    if (output) *output = game->Output();
    return code;
}

// ---- what a file holds ------------------------------------------------------------------------

// Every table's schema and rows, in a fixed order. Opens read-write, so a hot journal is rolled
// back first, as any reader of SQLite does.
std::string Dump(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
    std::string text;
    // The names are collected first, and the inner scope ends that statement before the tables
    // themselves are read.
    std::vector<std::pair<std::string, std::string>> tables;
    {
        SQLite::Statement list(db, "SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY name");
        while (list.executeStep()) tables.emplace_back(list.getColumn(0).getString(), list.getColumn(1).getString());
    }
    for (const auto& [name, sql] : tables) {
        text += sql + "\n";
        // Sorting by rowid makes two dumps comparable as plain text; a table made WITHOUT ROWID
        // would make this query throw.
        SQLite::Statement rows(db, "SELECT * FROM \"" + name + "\" ORDER BY rowid");
        while (rows.executeStep()) {
            // The type goes before each value, so the number 5 ("1:5|") differs from the text '5'
            // ("3:5|"), and NULL ("5:|") from an empty text ("3:|").
            for (int i = 0; i < rows.getColumnCount(); ++i)
                text += std::to_string(rows.getColumn(i).getType()) + ":" + rows.getColumn(i).getString() + "|";
            text += "\n";
        }
    }
    return text;
}

// A result of 0 means that no table was ever committed: a file of zero bytes is a valid empty
// database to SQLite, and opening read-write first rolls back a hot journal.
int TableCount(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
    return db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type='table'").getInt();
}

std::string IntegrityOf(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
    return db.execAndGet("PRAGMA integrity_check").getString();
}

// The game's three probes of its start-up check.
bool ProbesPass(const fs::path& path) {
    // A missing table, row or value returns false directly; a missing column or an unreadable file
    // makes SQLite throw, which the handler turns into false as well.
    try {
        SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
        SQLite::Statement table(db, "SELECT name FROM sqlite_master WHERE type='table' AND name='Statistics';");
        if (!table.executeStep() || table.getColumn(0).getString() != "Statistics") return false;
        if (db.execAndGet("SELECT COUNT(*) FROM Statistics;").getInt() <= 0) return false;
        SQLite::Statement value(
            db, "SELECT IsSoundEffectsMuted\nFROM Statistics\nWHERE Id = (SELECT MAX(Id) FROM Statistics);");
        return value.executeStep() && !value.getColumn(0).isNull();
    } catch (const std::exception&) {
        return false;
    }
}

// A file, or something else (a folder, a FIFO), at each name of the save folder that belongs to the save.
struct Entry {
    // When set, bytes stays empty, so two folders compare equal whatever they contain.
    bool notAFile = false;
    std::string bytes;
    bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry> SaveEntries(const fs::path& folder) {
    std::map<std::string, Entry> entries;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // Keeps the names that start with the database's own name, which takes in its journal and
        // the files moved aside.
        if (name.rfind(kDb, 0) != 0) continue;
        Entry entry;
        // A FIFO is never read: it would wait for ever.
        entry.notAFile = !fs::is_regular_file(fs::status(item.path()));
        if (!entry.notAFile) entry.bytes = ReadBytes(item.path());
        entries[name] = entry;
    }
    return entries;
}

// True for "dorv-fishing.db.broken" and "dorv-fishing.db.broken.2", false for
// "dorv-fishing.db.broken-journal", so a kept file and its journal count as one.
bool IsKeptName(const std::string& name) {
    return name.rfind(kDb + ".broken", 0) == 0 && name.find("-journal") == std::string::npos;
}

// Shortens a file's content for a failure message, since a whole database would flood the report.
std::string Text(const std::string& bytes) { return bytes.size() > 60 ? bytes.substr(0, 60) + "..." : bytes; }

// ---- helper modes (the trial program started as another process) ------------------------------

// Holds an exclusive lock on the file until its stdin ends.
int HoldLock(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // Takes the lock at once; a plain BEGIN would take none until the first read or write, and the
    // parent would be told of a lock that is not there.
    db.exec("BEGIN EXCLUSIVE");
    // The parent waits for this word before it starts the game, so it must be printed after the
    // lock is taken, and flushed.
    std::cout << "locked" << std::endl;
    std::string ignored;
    // Returns only when the parent closes the pipe or ends, so the lock does not outlive the
    // parent.
    while (std::getline(std::cin, ignored)) {}
    db.exec("ROLLBACK");
    return 0;
}

// Ends the process inside a write transaction, after some changed pages reached the file: a hot
// journal, as a crash of any program writing the save leaves it.
int LeaveHotJournal(const std::string& path) {
    // Nothing may close this connection, because closing it would roll the transaction back and
    // remove the journal. That is why the process leaves through _exit, which runs no destructors.
    auto* db = new SQLite::Database(path, SQLite::OPEN_READWRITE);
    // With room for hardly any pages, SQLite must write changed ones to the file before the
    // commit. With a larger cache they could all stay in memory, leaving nothing to roll back.
    db->exec("PRAGMA cache_size = 1");
    db->exec("BEGIN");
    db->exec("UPDATE Fish SET Price = Price + 1000, Description = Description || ' changed'");
    db->exec("UPDATE Statistics SET UserMoney = 99999");
    ::_exit(0);
}

// ---- kills during a first start ---------------------------------------------------------------

struct Timing {
    microseconds start{0};    // from spawn to exit of a whole first start
    microseconds created{0};  // from spawn to the file's appearing
    microseconds rebuild{0};  // from the file's appearing to its journal's going, the commit
};

// One first start watched closely; its file becomes the seed file the kills are measured against.
Timing Measure(const fs::path& folder) {
    Timing timing;
    fs::create_directories(folder);
    const auto begin = Clock::now();
    auto game = StartGame(folder, "measure");
    // A default time point stands for "not seen yet", so only the first sighting of each event is
    // stored.
    Clock::time_point created{}, committed{};
    bool sawJournal = false;
    // Polls without sleeping, because the rebuild may last only a few milliseconds and a pause
    // could miss the journal altogether.
    while (!game->Ended()) {
        std::error_code error;
        const bool file = fs::exists(folder / kDb, error);
        const bool journal = fs::exists(folder / kJournal, error);
        const auto now = Clock::now();
        if (file && created == Clock::time_point{}) created = now;
        if (journal) sawJournal = true;
        // SQLite deletes the rollback journal to commit, so the first look that misses it after it
        // was seen marks the commit. If no look caught the journal, the rebuild time stays 0.
        if (sawJournal && !journal && committed == Clock::time_point{}) committed = now;
        // The loop does not stop here; it ends once the killed process is seen as ended.
        if (Clock::now() - begin > kRunLimit) game->Kill();
    }
    timing.start = std::chrono::duration_cast<microseconds>(Clock::now() - begin);
    if (created != Clock::time_point{}) timing.created = std::chrono::duration_cast<microseconds>(created - begin);
    if (committed != Clock::time_point{} && created != Clock::time_point{})
        timing.rebuild = std::chrono::duration_cast<microseconds>(committed - created);
    return timing;
}

// Counted from several worker threads at once, hence the atomics. One kill can count twice: a
// journal beside the complete seed raises both insideRebuild and seedState.
struct KillFigures {
    std::atomic<int> tried{0};
    std::atomic<int> endedBeforeKill{0};
    std::atomic<int> noFile{0};
    std::atomic<int> insideRebuild{0};  // a journal or an uncommitted file was found
    std::atomic<int> seedState{0};
    std::atomic<int> between{0};
    std::atomic<int> nextStartFailed{0};
};

// The moment a kill's delay is counted from. Waiting for the file leaves out the varying time the
// game takes to get that far, so short delays can hit the rebuild.
enum class Anchor { Spawn, FileAppears };

void KillTrial(const fs::path& folder, Anchor anchor, microseconds delay, const std::string& seedDump,
               KillFigures& figures) {
    fs::create_directories(folder);
    const std::string label = folder.filename().string();
    {
        auto game = StartGame(folder, "killed");
        const auto begin = Clock::now();
        // Stops waiting also when the game ends or the limit passes, so a game that makes no file
        // cannot hang the trial.
        if (anchor == Anchor::FileAppears) {
            std::error_code error;
            while (!game->Ended() && !fs::exists(folder / kDb, error) && Clock::now() - begin < kRunLimit) {}
        }
        const auto at = Clock::now() + delay;
        while (Clock::now() < at && !game->Ended()) {}
        // Must be asked before the kill, after which every game would count as ended.
        if (game->Ended()) ++figures.endedBeforeKill;
        game->Kill();
        ++figures.tried;
    }

    // The state as the next start will find it, read on a copy so the game meets it untouched.
    const fs::path copy = folder.parent_path() / (label + "-inspect");
    // Opening the file rolls back its journal, so inspecting the original would do the recovery
    // that the next start is meant to be tested on.
    fs::create_directories(copy);
    const bool hadFile = fs::exists(folder / kDb);
    const bool hadJournal = fs::exists(folder / kJournal);
    if (!hadFile) {
        ++figures.noFile;
        if (hadJournal) ++figures.insideRebuild;
    } else {
        fs::copy_file(folder / kDb, copy / kDb);
        // The journal must go along with the file: without it, half-written pages could not be
        // rolled back and would look like damage.
        if (hadJournal) fs::copy_file(folder / kJournal, copy / kJournal);
        try {
            // The first opening of the copy, so a hot journal is rolled back here; the table count
            // and the dump below see the recovered state.
            const std::string integrity = IntegrityOf(copy / kDb);
            if (integrity != "ok") Fail(label + ": integrity_check after the kill says " + integrity);
            // The file was made but the seed not yet committed. Since the rebuild is expected to
            // be one transaction, the only other state accepted is the complete seed.
            if (TableCount(copy / kDb) == 0) {
                ++figures.insideRebuild;
            } else if (Dump(copy / kDb) == seedDump) {
                if (hadJournal) ++figures.insideRebuild;
                ++figures.seedState;
            } else {
                ++figures.between;
                Fail(label + ": the file after the kill is neither empty nor the seed");
            }
        } catch (const std::exception& e) {
            ++figures.between;
            Fail(label + ": the file after the kill cannot be read: " + e.what());
        }
    }

    std::string output;
    const int code = RunGame(folder, "next", &output);
    bool ok = code == 0;
    if (!ok) Fail(label + ": the next start ended with " + std::to_string(code) + "\n" + output);
    try {
        // The dump is compared only after a normal exit, so a failed start is not reported a
        // second time for its file.
        if (ok && Dump(folder / kDb) != seedDump) {
            ok = false;
            Fail(label + ": the next start did not leave the seed");
        }
    } catch (const std::exception& e) {
        ok = false;
        Fail(label + ": the file after the next start cannot be read: " + e.what());
    }
    // A kill in a first start can leave nothing of the player's, so a file moved aside here means
    // the game took its own leftover for a damaged save.
    for (const auto& [name, entry] : SaveEntries(folder))
        if (IsKeptName(name)) {
            ok = false;
            Fail(label + ": the next start kept " + name + " though only an empty leftover or the seed was there");
        }
    // Counts the trial once, however many of its checks failed.
    if (!ok) ++figures.nextStartFailed;
}

// ---- broken, odd and held files ---------------------------------------------------------------

enum class Ends {
    KeptAndRebuilt,      // moved aside byte for byte under a new name, the seed in its place
    EmptyRemoved,        // nothing worth keeping: removed, the seed in its place
    Unchanged,           // the player's progress, as SQLite reads it
    InUseThenUnchanged,  // refused while another process holds it, then played on
};

// One kind of bad save: prepare is given an existing, empty folder and puts the files there, and
// ends chooses which checks follow the start.
struct BadFile {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    Ends ends;
};

struct SeedFiles {
    fs::path seed;      // what a first start makes
    fs::path progress;  // the seed with some progress
    std::string seedDump;
};

// Creates the file if there is none, which the cases that build a database from nothing rely on;
// the text may hold several statements.
void Sql(const fs::path& path, const std::string& sql) {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

std::int64_t PageSize(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA page_size").getInt64();
}

// SQLite numbers pages from 1, so with pages of 4096 bytes page 5 starts at byte 16384.
void ZeroPage(const fs::path& path, std::int64_t page) {
    const std::int64_t size = PageSize(path);
    // Opened for reading as well as writing, because writing alone would empty the file first.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((page - 1) * size);
    const std::string zeros(static_cast<std::size_t>(size), '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

std::vector<BadFile> BadFiles(const SeedFiles& files) {
    // Copied, and captured by value below, because the prepare functions run on worker threads
    // after this function has returned.
    const fs::path seeded = files.progress;
    const auto progress = [seeded](const fs::path& folder) { fs::copy_file(seeded, folder / kDb); };
    return {
        {"locked by another process", progress, Ends::InUseThenUnchanged},
        {"random bytes",
         [](const fs::path& folder) {
             std::mt19937 random(kSeed);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
             WriteBytes(folder / kDb, bytes);
         },
         Ends::KeptAndRebuilt},
        {"empty", [](const fs::path& folder) { WriteBytes(folder / kDb, ""); }, Ends::EmptyRemoved},
        {"a foreign database",
         [](const fs::path& folder) {
             // A sound SQLite file with none of the game's tables: it must be kept as somebody's
             // data, not overwritten.
             Sql(folder / kDb, "CREATE TABLE Notes (Id INTEGER, Text TEXT); INSERT INTO Notes VALUES (1, 'mine');");
         },
         Ends::KeptAndRebuilt},
        {"Statistics empty",
         [=](const fs::path& folder) {
             progress(folder);
             // The table is still there but has no rows, so the first probe passes and the second
             // fails.
             Sql(folder / kDb, "DELETE FROM Statistics");
         },
         Ends::KeptAndRebuilt},
        {"Statistics without IsSoundEffectsMuted",
         [](const fs::path& folder) {
             Sql(folder / kDb,
                 "CREATE TABLE Statistics (Id INTEGER, UserMoney FLOAT); INSERT INTO Statistics VALUES (1, 5);");
         },
         Ends::KeptAndRebuilt},
        {"a NULL in the probed value",
         [=](const fs::path& folder) {
             progress(folder);
             Sql(folder / kDb, "UPDATE Statistics SET IsSoundEffectsMuted = NULL");
         },
         Ends::KeptAndRebuilt},
        {"truncated at half",
         [=](const fs::path& folder) {
             progress(folder);
             fs::resize_file(folder / kDb, fs::file_size(folder / kDb) / 2);
         },
         Ends::KeptAndRebuilt},
        {"truncated inside the last page",
         [=](const fs::path& folder) {
             progress(folder);
             // Takes off half a page, for example 2048 of 4096 bytes, so the file no longer ends
             // on a page boundary.
             fs::resize_file(folder / kDb, fs::file_size(folder / kDb) - PageSize(folder / kDb) / 2);
         },
         Ends::KeptAndRebuilt},
        {"a zeroed page of Treasure",
         [=](const fs::path& folder) {
             progress(folder);
             std::int64_t root = 0;
             {
                 // Looks up where the table's tree begins; the scope closes the connection before
                 // the raw write below. The three probes read only Statistics and the schema, so
                 // they do not notice this damage.
                 SQLite::Database db((folder / kDb).string(), SQLite::OPEN_READONLY);
                 root = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name='Treasure'").getInt64();
             }
             ZeroPage(folder / kDb, root);
         },
         Ends::KeptAndRebuilt},
        {"a dropped table",
         [=](const fs::path& folder) {
             progress(folder);
             // Leaves a file that passes both the integrity check and the three probes; only a
             // look at the tables themselves can tell that one is gone.
             Sql(folder / kDb, "DROP TABLE Ships");
         },
         Ends::KeptAndRebuilt},
        {"a directory at the file's path",
         [](const fs::path& folder) { fs::create_directories(folder / kDb / "inside"); }, Ends::KeptAndRebuilt},
        {"a directory at the kept name",
         [=](const fs::path& folder) {
             WriteBytes(folder / kDb, "not a database, and the first kept name is taken");
             // The folder has something inside, so it cannot be replaced by a rename; the game
             // must choose another name and leave the folder there.
             fs::create_directories(folder / (kDb + ".broken") / "inside");
         },
         Ends::KeptAndRebuilt},
        {"two earlier kept files",
         [=](const fs::path& folder) {
             // Both kept names are taken, so exactly one further name must appear, and the two
             // files and the old journal must keep their bytes.
             WriteBytes(folder / kDb, "the third broken file");
             WriteBytes(folder / (kDb + ".broken"), "the first");
             WriteBytes(folder / (kDb + ".broken-journal"), "its journal");
             WriteBytes(folder / (kDb + ".broken.2"), "the second");
         },
         Ends::KeptAndRebuilt},
        {"a hot journal",
         [=](const fs::path& folder) {
             progress(folder);
             // The crash needs a process of its own, since it has to end without closing the
             // database.
             ChildProcess crash({SelfPath(), "--leave-hot-journal", (folder / kDb).string()}, {}, {},
                                (folder.parent_path() / (folder.filename().string() + "-crash.log")).string());
             if (crash.Wait(kRunLimit) != 0) Fail("the crash that leaves a hot journal did not run");
             if (!fs::exists(folder / kJournal)) Fail("no hot journal was left");
         },
         Ends::Unchanged},
        {"a FIFO at the journal's name",
         [=](const fs::path& folder) {
             progress(folder);
             // Opening a FIFO to read waits for a writer, so a game that opens this journal
             // without looking at its type would hang until the time limit.
             if (::mkfifo((folder / kJournal).c_str(), 0600) != 0) Fail("no FIFO could be made");
         },
         Ends::Unchanged},
        {"an equipment row naming no ship",
         [=](const fs::path& folder) {
             progress(folder);
             // The row is well formed and only points at a ship that does not exist, which neither
             // the integrity check nor the probes look at.
             Sql(folder / kDb, "UPDATE CurrentEquipment SET ShipId = 99;");
         },
         Ends::KeptAndRebuilt},
        {"text in a number column of the content",
         [=](const fs::path& folder) {
             progress(folder);
             // SQLite stores text in a number column when it cannot be converted. This is the
             // game's own content rather than the player's progress, so the save must stay in use,
             // odd value included.
             Sql(folder / kDb, "UPDATE Fish SET Price = 'cheap' WHERE Id = 1;");
         },
         Ends::Unchanged},
        // Every start would fail on it where it is read: damage, kept for recovery by hand.
        {"text in a number column of the progress",
         [=](const fs::path& folder) {
             progress(folder);
             Sql(folder / kDb, "UPDATE Statistics SET UserMoney = 'a lot', TotalFish = 'many';");
         },
         Ends::KeptAndRebuilt},
    };
}

// Whether one kind of file ends in a working game, as its case says.
bool RunBadFile(const BadFile& bad, const fs::path& folder, const SeedFiles& files) {
    const std::string label = std::string("bad file \"") + bad.name + "\"";
    fs::create_directories(folder);
    bad.prepare(folder);
    // Taken after the preparation and before the first start, so it is the state that every later
    // comparison goes back to.
    const auto before = SaveEntries(folder);
    // What SQLite reads from the file as it is now (a hot journal rolled back, on a copy).
    std::string expectedDump;
    if (bad.ends == Ends::Unchanged || bad.ends == Ends::InUseThenUnchanged) {
        const fs::path copy = folder.parent_path() / (folder.filename().string() + "-expected");
        fs::create_directories(copy);
        // Only regular files are copied: a FIFO at the journal's name would block the copy, and
        // holds nothing that SQLite could roll back.
        for (const auto& [name, entry] : before)
            if (!entry.notAFile) fs::copy(folder / name, copy / name);
        expectedDump = Dump(copy / kDb);
    }
    const std::size_t failuresBefore = [] {
        std::lock_guard<std::mutex> lock(failuresMutex);
        return failures.size();
    }();

    if (bad.ends == Ends::InUseThenUnchanged) {
        ChildProcess holder({SelfPath(), "--hold-lock", (folder / kDb).string()}, {}, {},
                            (folder.parent_path() / (folder.filename().string() + "-holder.log")).string(), true, true);
        char reply[16] = {};
        // Blocks until the holder prints its word, so the game cannot start before the lock is
        // held. One byte less than the buffer is read, which keeps the text terminated.
        if (::read(holder.OutputPipe(), reply, sizeof reply - 1) <= 0 || std::string(reply).rfind("locked", 0) != 0) {
            Fail(label + ": the lock holder did not take its lock");
            return false;
        }
        std::string output;
        const int code = RunGame(folder, "while-locked", &output);
        // The game must end by itself with an error: a normal exit means it ignored the lock, a
        // timeout that it waited for it.
        if (code == 0 || code == ChildProcess::kTimedOut)
            Fail(label + ": the game played on a held file (" + std::to_string(code) + ")");
        if (output.find("in use by another program") == std::string::npos)
            Fail(label + ": the game did not say the save is in use\n" + output);
        if (SaveEntries(folder) != before) Fail(label + ": the held file or its neighbours changed");
        // The end of its input makes the holder roll back and exit. Waiting for that exit ensures
        // the lock is gone before the next start, which must succeed.
        holder.CloseInput();
        if (holder.Wait(kRunLimit) != 0) Fail(label + ": the lock holder failed");
    }

    std::string output;
    const int code = RunGame(folder, "start", &output);
    if (code != 0) Fail(label + ": the start ended with " + std::to_string(code) + "\n" + output);
    const fs::path file = folder / kDb;
    // Looks at the path itself without following a link, so a link to some other file does not
    // pass as the save.
    if (!fs::is_regular_file(fs::symlink_status(file))) {
        Fail(label + ": no save file after the start");
    } else {
        if (const std::string integrity = IntegrityOf(file); integrity != "ok")
            Fail(label + ": integrity_check says " + integrity);
        if (!ProbesPass(file)) Fail(label + ": the file fails the probes");
    }

    const auto after = SaveEntries(folder);
    // Only names that were not there before the start; the earlier kept files of a case are
    // checked separately below.
    std::vector<std::string> newKept;
    for (const auto& [name, entry] : after)
        if (IsKeptName(name) && !before.count(name)) newKept.push_back(name);
    // Every earlier kept file (and its journal) is as it was.
    for (const auto& [name, entry] : before)
        if (name != kDb && name != kJournal && (!after.count(name) || after.at(name) != entry))
            Fail(label + ": the earlier " + name + " was changed");

    switch (bad.ends) {
        case Ends::KeptAndRebuilt:
            // None would mean that the old file was lost, and more than one that it was moved or
            // copied twice.
            if (newKept.size() != 1) {
                Fail(label + ": " + std::to_string(newKept.size()) + " new kept files instead of one\n" + output);
            } else if (after.at(newKept[0]) != before.at(kDb)) {
                Fail(label + ": " + newKept[0] +
                     " is not the old file byte for byte: " + Text(after.at(newKept[0]).bytes));
            }
            // The rebuilt file must equal the seed in every table, so no part of the bad file may
            // have been carried over.
            if (fs::exists(file) && Dump(file) != files.seedDump) Fail(label + ": the rebuilt file is not the seed");
            break;
        case Ends::EmptyRemoved:
            // An empty file holds nothing to recover, and keeping it would only leave clutter in
            // the player's folder.
            if (!newKept.empty()) Fail(label + ": an empty file was kept as " + newKept[0]);
            if (fs::exists(file) && Dump(file) != files.seedDump) Fail(label + ": the rebuilt file is not the seed");
            break;
        case Ends::Unchanged:
        case Ends::InUseThenUnchanged:
            if (!newKept.empty()) Fail(label + ": the player's file was moved aside to " + newKept[0] + "\n" + output);
            // Compared as SQLite reads it, not byte for byte, since rolling back a journal changes
            // the file without changing the progress.
            if (fs::exists(file) && Dump(file) != expectedDump)
                Fail(label + ": the player's progress changed\n" + output);
            break;
    }
    std::lock_guard<std::mutex> lock(failuresMutex);
    return failures.size() == failuresBefore;
}

// Runs the tasks on a few threads; each task starts its own processes.
void RunAll(std::vector<std::function<void()>>& tasks, unsigned workers) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            // The atomic step gives each index to one thread only; a thread stops when the index
            // passes the end of the list.
            for (std::size_t i; (i = next++) < tasks.size();) {
                try {
                    tasks[i]();
                } catch (const std::exception& e) {
                    // An exception that left a thread's function would end the whole program, so
                    // it becomes a failure and the thread takes the next task.
                    Fail(std::string("a trial failed with an error: ") + e.what());
                }
            }
        });
    // After this no task is running, so the caller may read the figures and failures and let go of
    // what the tasks refer to.
    for (std::thread& thread : threads) thread.join();
}
}  // namespace

int main(int argc, char** argv) {
    // The helper modes come first, so a child started by a trial neither makes a trial folder nor
    // runs the trials again.
    if (argc == 3 && std::string(argv[1]) == "--hold-lock") return HoldLock(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--leave-hot-journal") return LeaveHotJournal(argv[2]);
    if (!fs::exists(kBuild + "/fishing")) {
        std::cerr << "No game executable at " << kBuild << "/fishing\n";
        return 1;
    }
    std::string pattern = (fs::temp_directory_path() / "fishing-trials-XXXXXX").string();
    // Replaces the X's in the string itself, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) return 1;
    const fs::path root = pattern;
    const auto began = Clock::now();

    // The seed, as a first start makes it, and the timing of such a start.
    std::vector<Timing> timings;
    for (int i = 0; i < 3; ++i) timings.push_back(Measure(root / ("measure-" + std::to_string(i))));
    std::sort(timings.begin(), timings.end(), [](const Timing& a, const Timing& b) { return a.start < b.start; });
    // The middle one of three by total time, so a single slow or quick start does not set the
    // range of the kills.
    const Timing timing = timings[1];
    SeedFiles files;
    files.seed = root / "measure-0" / kDb;
    files.seedDump = Dump(files.seed);
    files.progress = root / "progress.db";
    fs::copy_file(files.seed, files.progress);
    // Makes the file differ from the seed, so a save wrongly rebuilt shows up as lost progress in
    // the comparison.
    Sql(files.progress,
        "UPDATE Statistics SET UserMoney = 4321, TotalFish = 7, IsMusicMuted = 1; UPDATE Fish SET WasCaught = 1, "
        "FishCount = 3 WHERE Id <= 5;");
    // The shortest of the rebuilds measured: a rebuild that does not wait for the disk lasts a few
    // milliseconds, and a slow measure would spread the kills aimed at it mostly past its end.
    microseconds shortest = timing.rebuild;
    // A time of 0 means no commit was seen and is passed over: with 4000 us in the middle start
    // and 3000 and 0 in the others, 3000 is used.
    for (const Timing& t : timings)
        if (t.rebuild.count() > 0 && t.rebuild < shortest) shortest = t.rebuild;
    // The floor leaves a range to draw delays from even when no commit could be timed.
    const microseconds rebuild = std::max(shortest, microseconds(500));
    std::cout << "first start: " << timing.start.count() / 1000 << " ms, file made after "
              << timing.created.count() / 1000 << " ms, rebuild " << timing.rebuild.count() << " us (shortest "
              << rebuild.count() << " us)\n";

    std::vector<std::function<void()>> tasks;
    // The tasks refer to this list, the figures and the seed files by reference, so all of them
    // must live until RunAll returns; loop variables are captured by value.
    const std::vector<BadFile> badFiles = BadFiles(files);
    std::atomic<int> recovered{0};
    for (std::size_t k = 0; k < badFiles.size(); ++k)
        tasks.push_back([&, k] {
            if (RunBadFile(badFiles[k], root / ("bad-" + std::to_string(k)), files)) ++recovered;
        });
    // Half the kills over the whole start, half over the rebuild, timed from the file's appearing.
    KillFigures figures;
    std::mt19937 random(kSeed);
    for (int i = 0; i < kKills; ++i) {
        const Anchor anchor = i % 2 == 0 ? Anchor::Spawn : Anchor::FileAppears;
        // Reaches past the measured end, as a run may be slower than the measure: a start of 200
        // ms gives delays of 0 to 240 ms, a rebuild of 2000 us gives 0 to 3000 us.
        const auto span = anchor == Anchor::Spawn ? timing.start * 12 / 10 : rebuild * 3 / 2;
        // Drawn here on one thread rather than in the tasks, so the order in which the workers run
        // does not change which kill gets which delay.
        const microseconds delay(std::uniform_int_distribution<std::int64_t>(0, span.count())(random));
        tasks.push_back([&, i, anchor, delay] {
            KillTrial(root / ("kill-" + std::to_string(i)), anchor, delay, files.seedDump, figures);
        });
    }
    // Each task runs whole games, so only half the processor's threads are used: 8 give 4 workers,
    // 16 give 6, and an unknown count, reported as 0, gives 2.
    RunAll(tasks, std::clamp(std::thread::hardware_concurrency() / 2, 2u, 6u));

    // With 100 kills at least 10 must land in the rebuild; otherwise the run fails, because it
    // would have shown too little about the moment that matters.
    if (figures.insideRebuild < kKills / 10)
        Fail("only " + std::to_string(figures.insideRebuild.load()) + " kills landed inside the rebuild");
    std::cout << "kills tried: " << figures.tried << " (game ended before its kill: " << figures.endedBeforeKill
              << ")\n"
              << "  no file yet: " << figures.noFile << ", inside the rebuild: " << figures.insideRebuild
              << ", seed state: " << figures.seedState << "\n"
              << "  files found between states: " << figures.between << "\n"
              << "  next starts that failed: " << figures.nextStartFailed << "\n"
              << "bad-file kinds recovered: " << recovered << " of " << badFiles.size() << "\n"
              << "time: " << std::chrono::duration_cast<milliseconds>(Clock::now() - began).count() << " ms\n";
    if (!failures.empty()) {
        for (const std::string& failure : failures) std::cout << "FAILED: " << failure << "\n";
        std::cout << "trial folders kept in " << root << "\n";
        return 1;
    }
    std::error_code ignored;
    // Reached only when all went well; an error while deleting is ignored, so it cannot turn a
    // passed run into a failed one.
    fs::remove_all(root, ignored);
    return 0;
}
