#pragma once
#include <concepts>
#include <cstdint>
#include <string>

// Money and depths as the player reads them: '.' as the decimal separator whatever the system
// locale, whole amounts without a decimal part, otherwise the shortest text that reads back exactly.
class NumberFormat {
public:
    static std::string Plain(float value);
    static std::string Plain(double value);
    template <std::integral T>
    static std::string Plain(T value) {
        return std::to_string(value);
    }
};
