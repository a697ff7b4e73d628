#pragma once
#include "engine/scene/ExceptionBoundary.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Component;

// A list of listeners that code adds and removes at run time (UI events, service events).
// Each listener runs behind the exception boundary, so one that throws is logged and the rest still run.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    // Identifies one added listener, since std::function cannot be compared.
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        ListenerId id = nextId_++;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    // False when no listener has that id (already removed, or never added).
    bool RemoveListener(ListenerId id) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void RemoveAllListeners() { entries_.clear(); }
    std::size_t ListenerCount() const { return entries_.size(); }

    // Calls the listeners in the order they were added. A listener removed by an earlier one in the
    // same call is skipped; one added during the call waits for the next.
    void Invoke(Args... args) { InvokeAs(nullptr, "event listener", args...); }
    // The same, with the log of a throwing listener naming the component that raised the event.
    void InvokeAs(const Component* source, const char* where, Args... args) {
        auto snapshot = entries_;
        for (auto& entry : snapshot) {
            if (!Contains(entry.id)) continue;
            ExceptionBoundary::Run(source, where, [&] { (*entry.listener)(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    bool Contains(ListenerId id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};
