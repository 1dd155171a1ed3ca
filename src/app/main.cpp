/*
 * Starts the program, runs its frame loop and returns its exit status. Play checks the assets,
 * loads the settings, starts a back end if none is configured, and only then builds the app and
 * its window. RunUntilQuit pumps events and runs frames until the game or a signal asks for the
 * end.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/app.h"
#include "app/local_backend.h"
#include "platform/audio/audio_device.h"
#include "platform/core/assets.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/event_pump.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace Marbeck {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// While game time stands still, frames only pump events and finish transfers.
constexpr int kPausedFrameRate = 10;

// The signal handler does nothing but set this flag; the loop sees it before its next frame, so a
// signal still leads to an orderly quit.
volatile std::sig_atomic_t quitSignalled = 0;

void RunUntilQuit(Runtime& runtime) {
  auto frameStart = SteadyClock::now();
  auto nextFrame = frameStart;
  while (!runtime.IsQuitRequested() && !quitSignalled) {
    PumpWindowEvents();
    const auto now = SteadyClock::now();
    runtime.Frame(Seconds(now - std::exchange(frameStart, now)).count());

    const int frameRate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kPausedFrameRate;
    const auto period = std::chrono::duration_cast<SteadyClock::duration>(Seconds(1.0 / frameRate));
    // A late frame moves the schedule instead of causing a burst to catch up. At 50 frames a
    // second the period is 20 ms: after 5 ms of work the next frame waits until 20, but after 50
    // ms it starts at once and the one after is due at 70.
    nextFrame = std::max(nextFrame + period, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

int Play(const SettingOptions& options) {
  if (!Assets::CheckAll()) return EXIT_FAILURE;
  auto settings = Settings::Load(options);
  if (!settings) return EXIT_FAILURE;
  // Declared before the app, so that it is still there for the upload at quit.
  const auto backend = settings->StartLocalBackendIfNeeded();
  // Still empty only if the local back end failed to start, which has already been reported.
  if (settings->online.BaseUrl.empty()) return EXIT_FAILURE;

  App app(*settings, {.seed = std::random_device()()});
  if (!Templates::CheckAll() || !app.OpenWindow(false)) return EXIT_FAILURE;
  Service<AudioDevice>().Open();
  // Connected after the window is open, because the renderer and the window are null until then.
  app.GetRuntime().On(Phase::Draw).Connect([&app] {
    app.GetRenderer()->DrawFrame();
    app.GetWindow()->Present();
  });
  RunUntilQuit(app.GetRuntime());
  return app.Quit();
}

}  // namespace
}  // namespace Marbeck

int main(int argc, char** argv) {
  CLI::App commandLine("Zephyrun, a kart racer.");
  Marbeck::SettingOptions options;
  options.AddTo(commandLine);
  CLI11_PARSE(commandLine, argc, argv);

  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, [](int) { Marbeck::quitSignalled = 1; });
  return Marbeck::Play(options);
}
