#pragma once
#include <string>

// One language the game ships: its code names the folder of its string tables.
struct Locale {
    std::string code;  // "en", "es"
    std::string name;  // as the player sees it in the language list: "English", "Español"
    bool operator==(const Locale&) const = default;
};
