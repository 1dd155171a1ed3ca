#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/signal.h"

namespace Marbeck::Platform {

/// What a runtime is started with.
struct RuntimeOptions {
  /// Where everything that the game stores goes.
  std::filesystem::path dataDirectory;
  /// Keeps credentials in the data folder too, never in the system keyring.
  bool selfContained = true;
  /// Waits for the disk when a file is replaced. Tests turn it off.
  bool flushToDisk = true;
  /// Replaces the machine's unique identifier unless empty.
  std::string deviceId;
  std::uint64_t seed = 1;
  /// Unix seconds at which a simulated wall clock starts; without it the system's clock is read.
  std::optional<double> wallClockStart;
  /// Lines below this level are not printed; `Runtime::logged` sees them all.
  LogLevel printedLogLevel = LogLevel::Info;
};

/// The points of a frame at which engine services do their work.
enum class Phase {
  Input,    ///< Before anything else: input, host messages, finished transfers.
  Physics,  ///< After each fixed step's callbacks: bodies and trigger events.
  Draw,     ///< With interpolated poses in place. Skipped while the app is paused.
};

/// One run of the app: it owns the scene, the clocks and every service, and steps them frame by frame.
/// One exists at a time. Destroying it without `Quit` is like a crash: nothing is told that the app quits.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  static bool Exists();

  const RuntimeOptions& Options() const { return options_; }
  Signal<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

  /// Runs one frame, `realSeconds` after the last.
  void Frame(double realSeconds);

  /// Tells the active components, if the state changes.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }

  /// Asks whoever runs the frames to stop and call `Quit`.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  /// Tells the active components that the app quits, then destroys the scene.
  void Quit();

  /// Logs why the app can't go on and requests a quit with a failing exit status.
  void Fail(const std::string& reason);
  bool HasFailed() const { return failed_; }

  Signal<LogLevel, const std::string&> logged;

 private:
  friend void* Detail::FindService(std::size_t);
  friend void Detail::StoreService(std::size_t, std::shared_ptr<void>);

  void RunFixedSteps();
  void Draw();

  RuntimeOptions options_;
  std::array<Signal<>, static_cast<std::size_t>(Phase::Draw) + 1> phases_;
  std::vector<void*> servicesByIndex_;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> services_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool failed_ = false;
};

}  // namespace Marbeck::Platform
