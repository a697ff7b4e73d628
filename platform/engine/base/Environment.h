#pragma once
#include <optional>
#include <string>

// The process's environment variables, read by one rule: an empty value counts as unset, so
// `NAME= ./fishing` behaves as if NAME were not there.
class Environment {
public:
    static std::optional<std::string> Get(const char* name);
};
