#pragma once
#include "engine/app/FrameClock.h"

#include <vector>

// A clock that moves only when told to (Advance) or when the loop waits on it, in microseconds.
// It keeps every wait asked of it.
class FixedFrameClock : public FrameClock {
public:
    static constexpr std::uint64_t kTicksPerSecond = 1'000'000;

    std::uint64_t Now() override { return now_; }
    std::uint64_t TicksPerSecond() const override { return kTicksPerSecond; }
    void Wait(std::uint32_t milliseconds) override {
        waits.push_back(milliseconds);
        now_ += std::uint64_t{milliseconds} * 1000;
    }
    void Advance(double milliseconds) { now_ += static_cast<std::uint64_t>(milliseconds * 1000.0); }
    double Milliseconds() const { return static_cast<double>(now_) / 1000.0; }

    std::vector<std::uint32_t> waits;

private:
    std::uint64_t now_ = 0;
};
