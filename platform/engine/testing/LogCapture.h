#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Records every log line while it lives, so a test can assert on exact texts, levels and order.
class LogCapture {
public:
    enum class Level { Info, Warning, Error };
    struct Entry {
        Level level;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    std::vector<std::string> Texts(Level level) const;
    bool Contains(Level level, const std::string& text) const;
    // True when some line of that level contains the fragment.
    bool ContainsFragment(Level level, const std::string& fragment) const;
    void Clear();

    struct Sink;
private:
    std::shared_ptr<Sink> sink_;
};
