#pragma once
#include <memory>
#include <string_view>

namespace spdlog { class logger; }

// The game's three log levels over one spdlog logger, so tests can attach a sink and read exact texts.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static std::shared_ptr<spdlog::logger> Logger();
};
