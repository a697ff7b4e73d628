#pragma once
#include "engine/scene/Behaviour.h"
#include "DAL/Models/IMapable.h"
#include "DAL/SqlCommand.h"
#include "DAL/SqlValue.h"
#include "engine/scene/Ref.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SaveFileAccess;
#include <type_traits>
#include <vector>

// Owns the game's database file: builds its connection string, checks (and if need be rebuilds)
// the file once per run, and runs every statement of the game on a connection of its own (or,
// inside a player's action, on the action's one: SaveTransaction).
// One live manager, kept across scene loads; a later copy destroys itself on creation.
class DatabaseManager : public Behaviour {
public:
    using Parameters = SqlParameters;

    static constexpr const char* kConnectionPrefix = "URI=file:";
    static constexpr const char* kFileName = "/dorv-fishing.db";
    static constexpr const char* kObjectName = "DatabaseManager";
    // Where the first file that failed the check is kept, for recovery by hand; later ones are
    // numbered (BrokenSaveKeeper).
    static constexpr const char* kBrokenFileName = "/dorv-fishing.db.broken";
    // How long every connection waits for another program's lock on the file before giving up.
    static constexpr int kBusyTimeoutMs = 3000;

    // The live manager; creates its scene object when none exists. Never empty.
    // Repositories keep the shared pointer, so the manager stays usable by them even after its
    // scene object is destroyed: the helpers use nothing but the connection string.
    static std::shared_ptr<DatabaseManager> Instance();
    // True once the start-up check has ended in this process; never lowered again.
    static bool IsInitialized() { return _isInitialized; }

    // For the game's start: creates the manager (kept across scenes) and runs its start-up check
    // at once, before any scene component's first frame. The main menu and the hook controller
    // read the database on their first frame without waiting for the ready flag, so the check
    // must be over by then, and the engine fixes no order among first frames.
    // Throws SaveProblem (a std::runtime_error) when the save folder cannot be had, when the file
    // is held by another program, or when the check could neither keep nor rebuild the file: the
    // game must not play on without saving.
    static std::shared_ptr<DatabaseManager> CreateAndCheckAtStartup();

    void OnCreate() override;
    void Start() override;

    // The start-up check: creates, keeps, or moves aside and rebuilds the file, then raises the
    // ready flag. Start runs it once per manager unless the flag is already up. A file held by
    // another program is left untouched: SaveProblem, with the flag down.
    void RunStartupCheck();
    // Opens a connection with the given connection string and runs the whole rebuild batch on it.
    void InitializeDatabase(const std::string& dbName);
    // The three probes on the existing file, then its integrity and its seed tables; logs why it
    // fails. Throws SaveProblem when the file stays locked by another program. `file` is what the
    // start found at the file's path.
    bool IsDatabaseInitialized(const SaveFileAccess& file);

    // A statement (or several) without result rows.
    void ExecuteQuery(const std::string& query, const Parameters& parameters = {});
    // The first column of the first row as T; 0 when there is no row or the value is NULL.
    template <typename T>
        requires std::same_as<T, std::int32_t> || std::same_as<T, float>
    T ExecuteScalarQuery(const std::string& query, const Parameters& parameters = {});
    // One new record per row, in the order the statement returns them; empty when none.
    template <typename T>
        requires std::derived_from<T, Assets::Scripts::DAL::Models::IMapable> && std::default_initializable<T>
    std::vector<std::shared_ptr<T>> ExecuteSelectQuery(const std::string& query, const Parameters& parameters = {}) {
        std::vector<std::shared_ptr<T>> records;
        RunReader(query, parameters, [&](const SqlRowReader& row) {
            auto record = std::make_shared<T>();
            record->Map(row);
            records.push_back(std::move(record));
        });
        return records;
    }

    // "URI=file:" + folder + "/dorv-fishing.db"; empty until the creation step has run.
    const std::string& dbName() const { return dbName_; }
    // The file path that follows the prefix; throws when the connection string is not of that form.
    static std::string FilePathOf(const std::string& connectionString);

    // ---- test seams -------------------------------------------------------------------------
    // Forgets the live manager and lowers the ready flag, as at process start.
    static void ResetStaticStateForTests();
    // Called after each statement of the rebuild batch, inside its transaction; a test throws
    // from it to make a rebuild fail, or ends the process to stand for a start killed there.
    static inline std::function<void(const std::string& statement)> afterRebuildStatementForTests;
    // Called after each statement of the query helpers has run (inside the action's transaction
    // when one is open); a test throws from it to make an action fail between two statements.
    static inline std::function<void(const std::string& query)> afterStatementForTests;
    // Tests that hold a lock on the file set it small, so nothing waits on the clock.
    static inline int busyTimeoutMs = kBusyTimeoutMs;

private:
    void RunStatement(const std::string& query, const std::function<void(SQLite::Database&)>& run);
    void RunReader(const std::string& query, const Parameters& parameters, const SqlCommand::RowCallback& onRow);
    std::string FilePath() const;
    std::string Folder() const;
    // Moves a file that failed the check aside (or drops an empty leftover) and logs where it went.
    void KeepAside(const std::string& path) const;

    static inline Ref<DatabaseManager> _instance;
    static inline bool _isInitialized = false;

    std::string dbName_;
    // This manager's check has run (at start-up or on its first frame); it never runs twice.
    bool checkRan_ = false;
};
