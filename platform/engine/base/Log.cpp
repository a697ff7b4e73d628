/*
 * Sends the three log levels through one logger, built on first use, that writes to stderr.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

std::shared_ptr<spdlog::logger> Log::Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("fishing", sink);
        made->set_pattern("[%H:%M:%S.%e] [%l] %v");
        made->set_level(spdlog::level::info);
        // Warnings and errors are flushed as they are logged, so a crash soon after does not lose
        // them.
        made->flush_on(spdlog::level::warn);
        return made;
    }();
    return logger;
}

// The text is passed as an argument, not as the format, so braces in it print unchanged.
void Log::Info(std::string_view text) { Logger()->info("{}", text); }
void Log::Warning(std::string_view text) { Logger()->warn("{}", text); }
void Log::Error(std::string_view text) { Logger()->error("{}", text); }
