/*
 * Reads the system's language wishes and matches them to the available locales by language alone.
 */
#include "localization/PreferredLocales.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace {
// Cuts at the first separator and lowers the case: "es_MX" and "ES-mx" both give "es".
std::string LanguageOf(const std::string& code) {
    std::string language;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}
}  // namespace

std::vector<std::string> PreferredLocales::FromSystem() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the array with an entry whose language is null, and one SDL_free releases the whole
    // list.
    for (SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("_") + l->country;
        out.push_back(code);
    }
    SDL_free(locales);
    return out;
}

int PreferredLocales::Choose(const std::vector<std::string>& preferred, const std::vector<Locale>& available) {
    // The player's order outranks ours: with "fr", "es", "en" wanted and English and Spanish
    // available, "fr" finds nothing and "es" gives Spanish.
    for (const auto& wanted : preferred) {
        std::string language = LanguageOf(wanted);
        if (language.empty()) continue;
        for (std::size_t i = 0; i < available.size(); ++i)
            if (LanguageOf(available[i].code) == language) return static_cast<int>(i);
    }
    return -1;
}
