/*
 * Keeps one Mersenne Twister engine behind all the draws, seeded from the system's random device
 * until InitState reseeds it.
 */
#include "engine/base/Random.h"

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

std::mt19937& Random::Generator() { return Engine(); }

float Random::value() {
    // 2^24 steps over a closed interval: exactly 0 and exactly 1 are both reachable.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> dist(0, steps);
    return static_cast<float>(dist(Engine())) / static_cast<float>(steps);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // An empty or reversed range returns without drawing, so the generator does not advance.
    // Otherwise Range(0, 3) gives 0, 1 or 2.
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}
