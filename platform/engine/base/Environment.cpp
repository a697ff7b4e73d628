/*
 * Wraps getenv and copies the value, so later environment changes cannot alter it.
 */
#include "engine/base/Environment.h"

#include <cstdlib>

std::optional<std::string> Environment::Get(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}
