#pragma once
#include "engine/testing/LogCapture.h"

#include <ostream>

// Lets a failing comparison of log lines show their levels and texts.
inline void PrintTo(const LogCapture::Entry& entry, std::ostream* out) {
    const char* level = entry.level == LogCapture::Level::Info ? "info" : entry.level == LogCapture::Level::Warning ? "warning" : "error";
    *out << "[" << level << "] " << entry.text;
}
