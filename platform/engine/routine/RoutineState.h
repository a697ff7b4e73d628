#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class Behaviour;

// Bookkeeping of one started routine: which coroutine frame runs next and what it waits for.
struct RoutineState {
    enum class Wait { None, Seconds, Frame, Until };

    std::uint64_t id = 0;
    std::weak_ptr<Behaviour> owner;
    std::coroutine_handle<> top;      // owns the outermost frame
    std::coroutine_handle<> current;  // innermost frame to resume
    Wait wait = Wait::None;
    double wakeTime = 0;
    std::int64_t askedFrame = 0;
    std::function<bool()> condition;
    bool done = false;
    bool stopped = false;
    bool running = false;
    bool failed = false;
    std::exception_ptr error;
};
