#pragma once
#include <cstdint>
#include <cstddef>
#include <map>
#include <string>
#include <variant>

// The kinds of value the game binds to a placeholder; nullptr binds SQL NULL.
using SqlValue = std::variant<std::nullptr_t, std::int32_t, float, bool>;
// Placeholder name with its "@" -> value.
using SqlParameters = std::map<std::string, SqlValue>;
