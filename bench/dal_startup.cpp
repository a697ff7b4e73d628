// What the database costs the game's start: the start-up check on a file that passes its three
// probes (every later start), and the rebuild batch on a new file (the first start, or after a
// broken file was kept aside). The save folder is a temporary one, on the same disk as /tmp.
#include "engine/app/Application.h"
#include "DAL/DatabaseManager.h"
#include "support/TempSaveFolder.h"

#include <benchmark/benchmark.h>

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
}  // namespace

BENCHMARK_MAIN();
