#pragma once
#include <cstdint>
#include <random>

// The one shared random generator; tests seed it.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max): the maximum is excluded; min when the range is empty.
    static int Range(int min, int max);
    static std::mt19937& Generator();
};
