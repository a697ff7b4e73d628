// What the database costs the game's start: the start-up check on a file that passes its three
// probes (every later start), the rebuild batch on a new file (the first start, or after a
// broken file was kept aside), and the check on a hand-edited file with a million creatures
// added, which it keeps aside. The save folder is a temporary one, on the same disk as /tmp.
#include "engine/app/Application.h"
#include "DAL/DatabaseManager.h"
#include "engine/base/Log.h"
#include "support/TempSaveFolder.h"

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {
// A windowless engine with a database manager over a fresh save folder, removed afterwards.
class Database {
public:
    Database() {
        Application::Config config;
        config.window = false;
        config.seed = 1;
        app_ = std::make_unique<Application>(config);
        DatabaseManager::ResetStaticStateForTests();
        manager = DatabaseManager::CreateAndCheckAtStartup();
    }
    ~Database() {
        manager.reset();
        DatabaseManager::ResetStaticStateForTests();
        app_.reset();
    }
    std::string File() const { return save_.File(); }

    std::shared_ptr<DatabaseManager> manager;

private:
    TempSaveFolder save_;
    std::unique_ptr<Application> app_;
};

void BM_StartupCheckOnAnExistingFile(benchmark::State& state) {
    Database db;
    for (auto _ : state) db.manager->RunStartupCheck();
    if (!DatabaseManager::IsInitialized()) state.SkipWithError("the check did not finish");
}
BENCHMARK(BM_StartupCheckOnAnExistingFile)->Unit(benchmark::kMicrosecond);

void BM_RebuildOnANewFile(benchmark::State& state) {
    Database db;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(db.File());
        state.ResumeTiming();
        db.manager->InitializeDatabase(db.manager->dbName());
    }
    if (db.manager->ExecuteScalarQuery<std::int32_t>("SELECT COUNT(*) FROM Fish") != 53)
        state.SkipWithError("the rebuild left no seed");
}
BENCHMARK(BM_RebuildOnANewFile)->Unit(benchmark::kMillisecond);

// The check reads one row past the seed's creatures, however many there are, and keeps the file
// aside with a rename; the rebuild follows. Between runs the kept file is put back.
void BM_StartupCheckOnAFileWithAMillionAddedCreatures(benchmark::State& state) {
    Database db;
    {
        SQLite::Database file(db.File(), SQLite::OPEN_READWRITE);
        file.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
            "INSERT INTO Fish (Name, Image, Animation, MinDepth, MaxDepth, WasCaught, Price, Description, "
            "FishCount, AnimationSpeed) SELECT 'Extra' || i, 'AngelFish.png', 'AngelFish', 0, 2000, 0, 5, "
            "'ExtraDescription', 0, 1 FROM n;");
    }
    // The check's warnings, once per run, would bury the timings.
    Log::Logger()->set_level(spdlog::level::err);
    const std::string kept = db.File() + ".broken";
    for (auto _ : state) {
        db.manager->RunStartupCheck();
        state.PauseTiming();
        fs::rename(kept, db.File());
        state.ResumeTiming();
    }
    Log::Logger()->set_level(spdlog::level::warn);
    if (db.manager->ExecuteScalarQuery<std::int32_t>("SELECT COUNT(*) FROM Fish") != 1000053)
        state.SkipWithError("the edited file was not kept");
}
BENCHMARK(BM_StartupCheckOnAFileWithAMillionAddedCreatures)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
