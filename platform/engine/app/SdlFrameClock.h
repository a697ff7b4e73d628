#pragma once
#include "engine/app/FrameClock.h"

// SDL's high-resolution counter, and its sleep.
class SdlFrameClock : public FrameClock {
public:
    std::uint64_t Now() override;
    std::uint64_t TicksPerSecond() const override;
    void Wait(std::uint32_t milliseconds) override;
};
