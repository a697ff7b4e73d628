#pragma once
#include <cstdint>

// Game time, advanced only by the application's clock (real in the game, fixed in tests).
class Time {
public:
    static inline float deltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline std::int64_t frameCount = 0;

    // Exact game time, so long runs do not drift in single precision.
    static double PreciseTime() { return preciseTime_; }
    static void Reset();
    static void Advance(float dt);

private:
    static inline double preciseTime_ = 0.0;
};
