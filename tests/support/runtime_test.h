#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "tools/support/simulated_runtime.h"
#include "tools/support/temporary_folder.h"

namespace Marbeck {

/// A fixture with a fresh runtime on its own data folder, simulated clocks and the engine's components.
/// A test fails if it ends with an error in the log that it hasn't taken.
class RuntimeTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 30;

  RuntimeTest();
  ~RuntimeTest() override;

  /// Quits and starts again on the same data folder, with `options`.
  void Restart();
  /// Starts again without quitting first.
  void CrashAndRestart();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  /// How many lines logged since the start contain `text`.
  int CountLogged(std::string_view text) const;
  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();

  TemporaryFolder folder;
  RuntimeOptions options;
  std::vector<std::string> logLines;
  std::vector<std::string> errors;
  std::unique_ptr<Runtime> runtime;
};

}  // namespace Marbeck
