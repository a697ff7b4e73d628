#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

// The texts of one table in one locale: a flat JSON object {"Key": "Text"}.
class StringTable {
public:
    StringTable() = default;
    // A missing or malformed file is logged as an error naming it (with the line of a JSON error)
    // and gives an empty table, so the game goes on showing its missing-entry texts.
    static StringTable Load(const std::filesystem::path& file);
    // Same rules for a text already in memory; `source` names it in the log.
    static StringTable Parse(const std::string& json, const std::string& source);

    // Nothing when the table lacks the key.
    const std::string* Find(const std::string& key) const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::unordered_map<std::string, std::string> entries_;
};
