// The object factory asks for the creatures at the hook's depth once for every object it builds.
// The game runs that query through the helper, which opens the file, compiles the statement and
// closes the file each time; against it, the same query and the same record mapping on one
// connection and one statement kept open and prepared. The "ratio" counter of the last benchmark
// is helper time over kept-open time, both timed in the same iterations.
#include "engine/app/Application.h"
#include "DAL/DatabaseManager.h"
#include "DAL/Models/Fish.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/SqlRowReader.h"
#include "support/TempSaveFolder.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Assets::Scripts::DAL::Models::Fish;
using Assets::Scripts::DAL::Repositories::FishRepository;

namespace {
constexpr const char* kByDepth = "SELECT * FROM Fish WHERE MinDepth <= @hookDepth AND MaxDepth >= @hookDepth";
// Deep enough that many creatures match.
constexpr float kDepth = 500.0f;

// One seeded save in a temporary folder for the whole program: the repository keeps the manager,
// and so the file, that it was first given.
class Save {
public:
    static Save& Get() {
        static Save save;
        return save;
    }
    std::string File() const { return folder_.File(); }

private:
    Save() {
        Application::Config config;
        config.window = false;
        config.seed = 1;
        app_ = std::make_unique<Application>(config);
        DatabaseManager::CreateAndCheckAtStartup();
    }
    TempSaveFolder folder_;
    std::unique_ptr<Application> app_;
};

// The same query on one open connection with its statement prepared once.
class KeptOpenQuery {
public:
    explicit KeptOpenQuery(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, kByDepth, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        index_ = sqlite3_bind_parameter_index(statement_, "@hookDepth");
    }
    ~KeptOpenQuery() {
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    std::vector<std::shared_ptr<Fish>> Run(float depth) {
        std::vector<std::shared_ptr<Fish>> records;
        sqlite3_reset(statement_);
        sqlite3_bind_double(statement_, index_, static_cast<double>(depth));
        while (sqlite3_step(statement_) == SQLITE_ROW) {
            auto record = std::make_shared<Fish>();
            record->Map(SqlRowReader(*statement_));
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    int index_ = 0;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_FishByDepthThroughTheHelper(benchmark::State& state) {
    Save::Get();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto records = FishRepository::Instance().GetFishByDepth(kDepth);
        rows = records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FishByDepthThroughTheHelper)->Unit(benchmark::kMicrosecond);

void BM_FishByDepthOnAKeptOpenStatement(benchmark::State& state) {
    KeptOpenQuery query(Save::Get().File());
    std::size_t rows = 0;
    for (auto _ : state) {
        auto records = query.Run(kDepth);
        rows = records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FishByDepthOnAKeptOpenStatement)->Unit(benchmark::kMicrosecond);

// Both in each iteration, so the ratio is not skewed by the machine's load changing between runs.
void BM_OneConnectionPerQueryRatio(benchmark::State& state) {
    KeptOpenQuery query(Save::Get().File());
    double helper = 0, keptOpen = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto a = FishRepository::Instance().GetFishByDepth(kDepth);
        const auto t1 = std::chrono::steady_clock::now();
        auto b = query.Run(kDepth);
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        if (a.size() != b.size()) state.SkipWithError("the two queries disagree");
        helper += Seconds(t1 - t0);
        keptOpen += Seconds(t2 - t1);
    }
    state.counters["ratio"] = keptOpen > 0 ? helper / keptOpen : 0;
}
BENCHMARK(BM_OneConnectionPerQueryRatio)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
