/*
 * Collects log lines by adding a sink of its own to the shared logger for as long as the object
 * lives. The sink stores each line with a simplified level, and the query methods work on copies
 * of that store.
 */
#include "engine/testing/LogCapture.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<Entry> entries;
    // The base class locks its own mutex around sink_it_, but Entries and Clear do not take that
    // one, so this second mutex guards entries.
    mutable std::mutex read;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        Level level = Level::Info;
        // Critical counts as Error too; whatever is below warn becomes Info.
        if (msg.level >= spdlog::level::err) level = Level::Error;
        else if (msg.level == spdlog::level::warn) level = Level::Warning;
        std::lock_guard lock(read);
        entries.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Log::Logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Log::Logger()->sinks();
    // Removes only this capture's sink, so others stay attached.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(sink_->read);
    return sink_->entries;
}

std::vector<std::string> LogCapture::Texts(Level level) const {
    std::vector<std::string> out;
    for (auto& e : Entries())
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(Level level, const std::string& text) const {
    auto texts = Texts(level);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool LogCapture::ContainsFragment(Level level, const std::string& fragment) const {
    // An empty fragment matches any line of the level.
    for (auto& t : Texts(level))
        if (t.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->read);
    sink_->entries.clear();
}
