/*
 * Formats a message with fmt and passes it with its level to Log::Write, which prints and raises
 * it.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

// Ordered by severity, since Write compares levels with `>=`; a new level must go in its proper
// place.
enum class LogLevel { Info, Warning, Error };

namespace Log {

/// Writes one line to standard error and raises `Runtime::logged`.
void Write(LogLevel level, const std::string& line);

// The format string is checked against the argument types at compile time.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Marbeck::Platform
