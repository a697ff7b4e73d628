#pragma once
#include <string>

// A reference to one entry of a string table, resolved at once in the selected locale.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry) : table_(std::move(table)), entry_(std::move(entry)) {}

    const std::string& table() const { return table_; }
    const std::string& entry() const { return entry_; }
    void SetTable(std::string table) { table_ = std::move(table); }
    void SetEntry(std::string entry) { entry_ = std::move(entry); }
    // Both parts are needed to name an entry.
    bool IsEmpty() const { return table_.empty() || entry_.empty(); }

    // The entry's text; for an entry the table lacks, a text containing "No translation found for".
    std::string GetLocalizedString() const;

private:
    std::string table_;
    std::string entry_;
};
