#pragma once
#include <future>
#include <type_traits>
#include <utility>

// The one way the engine starts work on a thread of its own.
class BackgroundTask {
public:
    template <typename Work>
    static std::future<std::invoke_result_t<std::decay_t<Work>>> Start(Work&& work) {
        BeforeAnotherThread();
        return std::async(std::launch::async, std::forward<Work>(work));
    }

private:
    // Settles on this thread what SDL would otherwise work out on first use without a lock.
    static void BeforeAnotherThread();
};
