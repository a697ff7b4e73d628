#pragma once
#include "localization/Locale.h"

#include <string>
#include <vector>

// Which of our locales the player's system asks for, for the first start.
class PreferredLocales {
public:
    // The system's preferred languages in order, as "language" or "language_COUNTRY" codes.
    static std::vector<std::string> FromSystem();
    // Position in `available` of the first preferred language we ship (the country is ignored,
    // so "es_MX" picks Spanish); -1 when none matches.
    static int Choose(const std::vector<std::string>& preferred, const std::vector<Locale>& available);
};
