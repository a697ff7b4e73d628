// Cost of one physics step (bodies moving, trigger contacts found) for N swimming objects
// and one hook-sized trigger, windowless. The objects share a layer that ignores itself, as the
// dive's objects do, and swim back and forth so the load stays the same however long it runs.
// Like the dive, the world is tall and narrow: x within 5 of the middle, and a depth that grows
// with the count so the density stays the same and the step should grow linearly.
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace {
constexpr int kObjectLayer = 8;
constexpr float kStep = 1.0f / 60.0f;
// Steps between turns: each object swims 5 units one way, then back.
constexpr int kStepsPerTurn = 300;
// Metres of depth per object: 1 000 objects fill 100 m, 8 000 fill 800 m.
constexpr float kDepthPerObject = 0.1f;

void BM_PhysicsStep(benchmark::State& state) {
    Application::Config config;
    auto app = std::make_unique<Application>(config);
    auto& physics = app->AddSystem<PhysicsSystem>();
    Physics2D::IgnoreLayerCollision(kObjectLayer, kObjectLayer);

    GameObject& hook = GameObject::Create("hook");
    const float depth = kDepthPerObject * static_cast<float>(state.range(0));
    hook.transform().SetPosition({0, -depth * 0.5f, 0});
    auto& hookBox = hook.AddComponent<BoxCollider>();
    hookBox.isTrigger = true;
    hookBox.size = {0.5f, 0.5f};

    std::vector<RigidBody*> bodies;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = GameObject::Create("fish");
        o.SetLayer(kObjectLayer);
        o.transform().SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-depth, 0.0f), 0});
        if (i % 2) o.transform().SetEulerAngles({0, 180, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {0.8f, 0.3f};
        box.offset = {-0.2f, 0};
        auto& body = o.AddComponent<RigidBody>();
        body.gravityScale = 0;
        body.isKinematic = true;
        body.velocity = {i % 2 ? -1.0f : 1.0f, 0};
        bodies.push_back(&body);
    }

    int steps = 0;
    for (auto _ : state) {
        physics.Physics(kStep);
        if (++steps % kStepsPerTurn == 0)
            for (RigidBody* body : bodies) body->velocity = -body->velocity;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["contacts"] = static_cast<double>(physics.ContactCount());
}
}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

namespace {
// Prints as usual and keeps each count's time per step, so the growth can be said at the end.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                stepSeconds[run.run_name.args] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> stepSeconds;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // t(n) ~ n^k: k is the slope of log t over log n, fitted through every count (1 is linear,
    // 2 quadratic); a fit through all four says more than any two under a noisy load.
    double sx = 0, sy = 0, sxx = 0, sxy = 0, points = 0;
    for (const auto& [count, seconds] : reporter.stepSeconds) {
        if (seconds <= 0) continue;
        const double x = std::log(std::stod(count)), y = std::log(seconds);
        sx += x, sy += y, sxx += x * x, sxy += x * y, points += 1;
    }
    if (points >= 2 && points * sxx - sx * sx > 0)
        std::printf("growth exponent over %.0f counts of objects: %.2f\n", points,
                    (points * sxy - sx * sy) / (points * sxx - sx * sx));
    return 0;
}
