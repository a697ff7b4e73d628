#pragma once
#include <cstdint>

// Where Application::Run reads the time and waits out the rest of a frame: the real clock in the
// game (SdlFrameClock), a fixed one that tests step by hand.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual std::uint64_t Now() = 0;
    virtual std::uint64_t TicksPerSecond() const = 0;
    virtual void Wait(std::uint32_t milliseconds) = 0;
};
