// What the database costs the game's start: the start-up check on a file that passes its three
// probes (every later start), and the rebuild batch on a new file (the first start, or after a
// broken file was kept aside). The save folder is a temporary one, on the same disk as /tmp.
#include "Application.h"
#include "DAL/DatabaseManager.h"
#include "Log.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A windowless engine with a database manager over a fresh save folder, removed afterwards.
class Database {
public:
    Database() {
        std::string pattern = (fs::temp_directory_path() / "fishing-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
        folder_ = pattern;
        ::setenv("FISHING_DATA_DIR", folder_.c_str(), 1);
        // The connection string and the first-start line would land in the timings' output.
        Log::Logger()->set_level(spdlog::level::warn);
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
        Log::Logger()->set_level(spdlog::level::info);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string File() const { return folder_ + DatabaseManager::kFileName; }

    std::shared_ptr<DatabaseManager> manager;

private:
    std::string folder_;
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
