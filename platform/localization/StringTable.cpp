/*
 * Turns a JSON file into a key-to-text map. Load reads the whole file and hands it to Parse, which
 * logs each problem under the source name. Bad syntax or a root that is not an object gives an
 * empty table, while a bad entry costs just itself.
 */
#include "localization/StringTable.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
int LineOf(const std::string& text, std::size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}
}  // namespace

StringTable StringTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("String table " + file.string() + " could not be read: the file is missing or unreadable");
        return {};
    }
    std::ostringstream content;
    content << in.rdbuf();
    return Parse(content.str(), file.string());
}

StringTable StringTable::Parse(const std::string& json, const std::string& source) {
    StringTable table;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser reports the byte just past the fault; the line is what a person looks for.
        std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        // Keep the parser's reason, without its own prefix and position.
        auto reason = what.find(": ", what.find("column"));
        // The 2 steps over the colon and space; if the message has another shape, it is logged
        // whole.
        if (reason != std::string::npos) what = what.substr(reason + 2);
        Log::Error("String table " + source + " is not valid JSON at line " + std::to_string(LineOf(json, at)) +
                   ": " + what);
        return table;
    }
    if (!document.is_object()) {
        Log::Error("String table " + source + " must be a JSON object of \"Key\": \"Text\" entries");
        return table;
    }
    for (auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            Log::Error("String table " + source + ": the entry \"" + key + "\" is not a text and is left out");
            continue;
        }
        table.entries_.emplace(key, value.get<std::string>());
    }
    return table;
}

// The pointer leads into this table's own storage, so it must not be used after the table is gone.
const std::string* StringTable::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}
