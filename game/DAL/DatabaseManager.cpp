#include "DAL/DatabaseManager.h"

#include "DAL/BrokenSaveKeeper.h"
#include "DAL/ColumnTextParser.h"
#include "DAL/Helpers/InitDatabaseComands.h"
#include "DAL/PersistentDataPath.h"
#include "DAL/ProgressRowCheck.h"
#include "DAL/SaveFileAccess.h"
#include "DAL/SaveFileCheck.h"
#include "DAL/SaveProblem.h"
#include "DAL/SaveTransaction.h"
#include "DAL/SeedContentCheck.h"
#include "engine/base/Environment.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
constexpr const char* kProbeTable = "SELECT name FROM sqlite_master WHERE type='table' AND name='Statistics';";
constexpr const char* kProbeRows = "SELECT COUNT(*) FROM Statistics;";
constexpr const char* kProbeValue =
    "SELECT IsSoundEffectsMuted\n"
    "FROM Statistics\n"
    "WHERE Id = (SELECT MAX(Id) FROM Statistics);";

std::int32_t CheckedInt32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("Value " + std::to_string(value) + " is outside the 32-bit range");
    return static_cast<std::int32_t>(value);
}

template <typename T>
T ScalarAs(const SqlRowReader& row) {
    switch (row.StorageType(0)) {
        case SQLITE_NULL: return T{};
        case SQLITE_INTEGER:
            if constexpr (std::is_same_v<T, float>) return static_cast<float>(row.Integer(0));
            else return CheckedInt32(row.Integer(0));
        case SQLITE_FLOAT: {
            const double value = row.Real(0);
            if constexpr (std::is_same_v<T, float>) {
                return ColumnTextParser::NearestFloat(value);
            } else {
                // To the nearest whole number, halves to even.
                const double rounded = std::nearbyint(value);
                if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
                      rounded <= std::numeric_limits<std::int32_t>::max()))
                    throw std::overflow_error("Value is outside the 32-bit range");
                return static_cast<std::int32_t>(rounded);
            }
        }
        case SQLITE_TEXT:
            if constexpr (std::is_same_v<T, float>) return ColumnTextParser::ToFloat(row.String(0));
            else return ColumnTextParser::ToInt(row.String(0));
        default: throw std::invalid_argument("A binary value cannot be read as a number");
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

// ---- the one manager --------------------------------------------------------------------------

std::shared_ptr<DatabaseManager> DatabaseManager::Instance() {
    if (auto live = _instance.Lock()) return live;
    _instance = Ref<DatabaseManager>(Scenes::FindObjectOfType<DatabaseManager>());
    if (auto found = _instance.Lock()) return found;

    GameObject& object = GameObject::Create(kObjectName);
    // The creation step runs inside this call, so the manager records itself and builds its
    // connection string before it is handed out.
    DatabaseManager& added = object.AddComponent<DatabaseManager>();
    _instance = Ref<DatabaseManager>(&added);
    KeepAcrossScenes(object);
    return _instance.Lock();
}

std::shared_ptr<DatabaseManager> DatabaseManager::CreateAndCheckAtStartup() {
    // Without a save folder there is no game to start: fail here, loudly, not later per query.
    std::string folder;
    try {
        folder = PersistentDataPath::Folder();
    } catch (const std::exception& e) {
        throw SaveProblem::Unusable(Environment::Get(PersistentDataPath::kOverrideVariable).value_or("the save folder"),
                                    e.what());
    }
    auto manager = Instance();
    if (!_isInitialized && !manager->checkRan_) {
        try {
            manager->RunStartupCheck();
        } catch (const SaveProblem&) {
            throw;
        } catch (const std::exception& e) {
            // Both rebuilds failed: playing on would lose every step of progress.
            throw SaveProblem::Unusable(folder, e.what());
        }
    }
    return manager;
}

void DatabaseManager::OnCreate() {
    DatabaseManager* live = _instance.Get();
    if (!live) {
        _instance = Ref<DatabaseManager>(this);
        KeepAcrossScenes(gameObject());
    } else if (live != this) {
        Destroy(gameObject());
        return;
    }
    dbName_ = std::string(kConnectionPrefix) + PersistentDataPath::Folder() + kFileName;
    Log::Info(dbName_);
}

void DatabaseManager::Start() {
    if (_isInitialized || checkRan_) return;
    RunStartupCheck();
}

void DatabaseManager::ResetStaticStateForTests() {
    _instance.Reset();
    _isInitialized = false;
}

// ---- start-up check ---------------------------------------------------------------------------

void DatabaseManager::RunStartupCheck() {
    checkRan_ = true;
    const std::string path = FilePath();
    const std::string journal = path + BrokenSaveKeeper::kJournalSuffix;
    const SaveFileAccess fileAccess = SaveFileAccess::Of(path), journalAccess = SaveFileAccess::Of(journal);
    // Permission is not damage: a file the player has not let the game open is left where it
    // is, for the player to mend, and nothing is rebuilt in its place.
    if (fileAccess.state == SaveFileAccess::State::Forbidden) throw SaveProblem::NoAccess(path, fileAccess.detail);
    if (journalAccess.state == SaveFileAccess::State::Forbidden)
        throw SaveProblem::NoAccess(journal, journalAccess.detail);
    // Something at the journal's name that is no file is no journal either, and SQLite would
    // wait for ever reading a FIFO there: moved aside, it leaves the player's file as it was.
    if (journalAccess.state == SaveFileAccess::State::NotAFile) {
        try {
            Log::Warning("The database journal is " + journalAccess.detail + ", not a file, and was kept as " +
                         BrokenSaveKeeper::KeepAside(journal));
        } catch (const std::exception& e) {
            throw SaveProblem::Unusable(Folder(), e.what());
        }
    }
    // Until the file is known to be absent it is the player's: an error before that keeps it.
    bool foundFile = true;
    bool movedAside = false;
    try {
        // A dangling symbolic link is no file: the rebuild goes through it, or replaces it below.
        foundFile = fs::exists(path);
        if (!foundFile) {
            Log::Info("Database file does not exist. Initializing...");
            InitializeDatabase(dbName_);
        } else if (!IsDatabaseInitialized(fileAccess)) {
            Log::Info("Database file is corrupted or not initialized. Deleting and re-initializing...");
            KeepAside(path);
            movedAside = true;
            InitializeDatabase(dbName_);
        } else {
            try {
                SQLite::Database connection(path, SQLite::OPEN_READWRITE, busyTimeoutMs);
                SaveFileCheck::ProveWritable(connection);
            } catch (const std::exception& e) {
                if (SaveFileCheck::IsBusy(e)) throw SaveProblem::InUse(Folder());
                // The file is sound, so it is not moved aside: the folder or the file refuses writes.
                throw SaveProblem::Unusable(Folder(), e.what());
            }
        }
    } catch (const SaveProblem&) {
        throw;
    } catch (const std::exception& e) {
        // Another program's lock says nothing about the file: it is left as it is.
        if (SaveFileCheck::IsBusy(e)) throw SaveProblem::InUse(Folder());
        Log::Error(std::string("An error occurred during database check: ") + e.what());
        Log::Warning("Attempting to re-initialize the database by deleting the existing file.");
        if (BrokenSaveKeeper::Occupied(path)) {
            // The player's own file is kept aside; what a failed rebuild left is only removed.
            if (foundFile && !movedAside) KeepAside(path);
            else BrokenSaveKeeper::RemoveWithJournal(path);
        }
        InitializeDatabase(dbName_);
    }
    _isInitialized = true;
}

void DatabaseManager::KeepAside(const std::string& path) const {
    const std::string kept = BrokenSaveKeeper::KeepAside(path);
    if (kept.empty()) Log::Info("The database file was empty (a start cut short) and was removed.");
    else Log::Warning("The old database file was kept as " + kept);
}

bool DatabaseManager::IsDatabaseInitialized(const SaveFileAccess& file) {
    const std::string path = FilePath();
    // Not opened at all: SQLite would wait for ever reading a FIFO.
    if (file.state == SaveFileAccess::State::NotAFile) {
        Log::Warning("Failed to open or query database: the path holds " + file.detail + ", not a file");
        return false;
    }
    try {
        SQLite::Database connection(path, SQLite::OPEN_READWRITE, busyTimeoutMs);
        {
            SQLite::Statement probe(connection, kProbeTable);
            if (!probe.executeStep() || probe.getColumn(0).getString() != "Statistics") return false;
        }
        {
            SQLite::Statement probe(connection, kProbeRows);
            const std::int32_t rows = probe.executeStep() ? CheckedInt32(probe.getColumn(0).getInt64()) : 0;
            if (rows <= 0) {
                Log::Warning("Statistics table exists, but is empty. Database will be re-initialized.");
                return false;
            }
        }
        SQLite::Statement probe(connection, kProbeValue);
        if (!probe.executeStep() || probe.getColumn(0).isNull()) {
            Log::Warning("Query for user money returned null or empty result. Re-initializing database.");
            return false;
        }
        // Damage outside the probed row, which the probes never read.
        if (const std::string problem = SaveFileCheck::IntegrityProblem(connection); !problem.empty()) {
            Log::Warning("Database file failed its integrity check: " + problem + ". Re-initializing...");
            return false;
        }
        if (const auto missing = SaveFileCheck::MissingTables(connection); !missing.empty()) {
            Log::Warning("Database file lacks the table(s) " + Joined(missing) + ". Re-initializing...");
            return false;
        }
        // Rows added to or taken from the game's content: read whole by the dive and the book.
        if (const auto foreign = SeedContentCheck::TablesNotOfTheSeed(connection); !foreign.empty()) {
            Log::Warning("Database file does not hold the game's own rows in the table(s) " + Joined(foreign) +
                         ". Re-initializing...");
            return false;
        }
        // Every value the components read at start, so none of them fails on one for good.
        if (const std::string problem = ProgressRowCheck::Problem(connection); !problem.empty()) {
            Log::Warning("Database file has a bad value: " + problem + ". Re-initializing...");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        if (SaveFileCheck::IsBusy(e)) throw SaveProblem::InUse(Folder());
        Log::Warning(std::string("Failed to open or query database: ") + e.what());
        return false;
    }
}

void DatabaseManager::InitializeDatabase(const std::string& dbName) {
    SQLite::Database connection(FilePathOf(dbName), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    // The file holds nothing of the player's yet, so the batch does not wait for the disk: a
    // killed process still leaves its journal to roll back, and a power cut that spoils the file
    // is found by the next start's check, which builds it again. The player's own saves, on
    // connections of their own, wait for the disk as before.
    connection.exec("PRAGMA synchronous = OFF;");
    // One transaction for the whole batch: a start killed part-way would otherwise leave a file
    // whose Statistics row passes the check while other tables are still empty, for good.
    SQLite::Transaction transaction(connection);
    SqlCommand(connection, Assets::Scripts::DAL::Helpers::InitDatabaseComands::RebuildBatch(), {})
        .Execute([](const std::string& statement) {
            if (afterRebuildStatementForTests) afterRebuildStatementForTests(statement);
        });
    transaction.commit();
}

// ---- query helpers ------------------------------------------------------------------------

std::string DatabaseManager::FilePathOf(const std::string& connectionString) {
    const std::string prefix = kConnectionPrefix;
    if (connectionString.empty()) throw std::logic_error("The database manager has no connection string");
    if (connectionString.rfind(prefix, 0) != 0)
        throw std::invalid_argument("Not a connection string of the form URI=file:<path>: " + connectionString);
    std::string path = connectionString.substr(prefix.size());
    // An absolute path can never be taken for a URI, so no character in it changes what opens.
    if (path.empty() || path.front() != '/')
        throw std::invalid_argument("The database path is not absolute: " + connectionString);
    return path;
}

std::string DatabaseManager::FilePath() const { return FilePathOf(dbName_); }

std::string DatabaseManager::Folder() const { return fs::path(FilePath()).parent_path().string(); }

// Inside a player's action the statement joins the action's transaction; otherwise it runs on a
// connection of its own and commits by itself.
void DatabaseManager::RunStatement(const std::string& query, const std::function<void(SQLite::Database&)>& run) {
    const std::string path = FilePath();
    if (SQLite::Database* shared = SaveTransaction::ConnectionFor(path, busyTimeoutMs)) {
        run(*shared);
    } else {
        SQLite::Database connection(path, SQLite::OPEN_READWRITE, busyTimeoutMs);
        run(connection);
    }
    if (afterStatementForTests) afterStatementForTests(query);
}

void DatabaseManager::ExecuteQuery(const std::string& query, const Parameters& parameters) {
    RunStatement(query, [&](SQLite::Database& connection) { SqlCommand(connection, query, parameters).Execute(); });
}

template <typename T>
    requires std::same_as<T, std::int32_t> || std::same_as<T, float>
T DatabaseManager::ExecuteScalarQuery(const std::string& query, const Parameters& parameters) {
    T result{};
    RunStatement(query, [&](SQLite::Database& connection) {
        SqlCommand(connection, query, parameters).ExecuteForFirstRow([&](const SqlRowReader& row) {
            result = ScalarAs<T>(row);
        });
    });
    return result;
}

template std::int32_t DatabaseManager::ExecuteScalarQuery<std::int32_t>(const std::string&, const Parameters&);
template float DatabaseManager::ExecuteScalarQuery<float>(const std::string&, const Parameters&);

void DatabaseManager::RunReader(const std::string& query, const Parameters& parameters,
                                const SqlCommand::RowCallback& onRow) {
    RunStatement(query,
                 [&](SQLite::Database& connection) { SqlCommand(connection, query, parameters).ExecuteReader(onRow); });
}
