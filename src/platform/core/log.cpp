/*
 * Prints log lines to standard error and raises them on the current runtime. Lines below
 * printedLogLevel aren't printed but are still raised; while no runtime exists, every line is
 * printed and none raised.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/runtime.h"

namespace Marbeck::Platform {
namespace {

const char* Label(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      break;
  }
  return "error";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  const Runtime* runtime = Runtime::Exists() ? &Runtime::Current() : nullptr;
  if (!runtime || level >= runtime->Options().printedLogLevel) {
    std::fprintf(stderr, "%s: %s\n", Label(level), line.c_str());
  }
  if (runtime) runtime->logged.Raise(level, line);
}

}  // namespace Marbeck::Platform
