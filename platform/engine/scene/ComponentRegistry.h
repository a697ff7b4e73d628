#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// The live components of one kind, in the order they joined, so the renderer and the
// camera lookups need not walk the whole world every frame.
template <typename T>
class ComponentRegistry {
public:
    struct Entry {
        std::weak_ptr<T> handle;
        // Valid while handle has not expired; spares a lock per entry per frame.
        T* component;
        bool Live() const { return !handle.expired() && !component->IsDestroyed(); }
    };

    static void Add(T& component) {
        Entries().push_back({std::static_pointer_cast<T>(component.shared_from_this()), &component});
        ++Version();
    }

    // Drops destroyed entries; returns the survivors in joining order.
    static const std::vector<Entry>& Live() {
        auto& entries = Entries();
        auto dead = std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.Live(); });
        if (dead != entries.end()) {
            entries.erase(dead, entries.end());
            ++Version();
        }
        return entries;
    }

    // Changes whenever an entry joins or leaves.
    static std::uint64_t& Version() {
        static std::uint64_t version = 0;
        return version;
    }

private:
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};
