/*
 * Owns the life of the runtime under test: starts it, replaces it, steps it by fixed frames and
 * gathers its log.
 */
#include "tests/support/runtime_test.h"

#include <cmath>
#include <utility>

#include "platform/components.h"
#include "platform/core/component_registry.h"

namespace Marbeck {

RuntimeTest::RuntimeTest() : options(SimulatedRuntime()) {
  options.dataDirectory = folder.Path();
  CrashAndRestart();
}

RuntimeTest::~RuntimeTest() {
  // Destroyed before the check, so errors logged during shutdown count as well.
  runtime.reset();
  EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

void RuntimeTest::Restart() {
  runtime->Quit();
  CrashAndRestart();
}

void RuntimeTest::CrashAndRestart() {
  // The old runtime must be gone before the new one opens the same folder. The collected log lines
  // stay.
  runtime.reset();
  runtime = std::make_unique<Runtime>(options);
  runtime->logged.Connect([this](LogLevel level, const std::string& line) {
    logLines.push_back(line);
    if (level == LogLevel::Error) errors.push_back(line);
  });
  RegisterPlatformComponents(Service<ComponentRegistry>());
}

void RuntimeTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) runtime->Frame(kFrameSeconds);
}

void RuntimeTest::RunSeconds(double seconds) {
  // Rounded, because a quotient just below a whole number would otherwise lose a frame: 0.3 s is 9
  // frames.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

int RuntimeTest::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(logLines, [&](auto& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> RuntimeTest::TakeErrors() {
  return std::exchange(errors, {});
}

}  // namespace Marbeck
