#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/time.h"
#include "tools/bench/resident_memory.h"
#include "tools/driver/playthrough.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

using Clock = std::chrono::steady_clock;
using enum UISceneModuleType;

/// The last level: five cars, traffic and the most items.
constexpr int kBusiestLevel = 40;
constexpr double kRaceSampleSeconds = 60;
constexpr double kLobbySampleSeconds = 20;

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

DriverOptions Drawn() {
  DriverOptions options = Playthrough::DefaultOptions();
  options.render = true;
  return options;
}

/// Plays a race with the autopilot until its result box can be closed, then declines what opens until the lobby.
void PlayRace(Playthrough& game, int level) {
  game.StartRace(level);
  game.PlayOn([] { return CurrentModule() == GameEndingScore && Driver::Locate("CloseButton").has_value(); }, 900);
  game.Tap("CloseButton");
  game.PlayOn([&] { return GlobalConst::InLobby() && CurrentModule() == MainInterface && !game.driver->IsLoading(); });
}

/// From the first frame to the login box, at 30 frames a second: a frame that takes longer stretches the time.
void StartToLoginBox(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    Playthrough game(Drawn());
    double seconds = 0;
    const auto isAtLogin = [&] { return !game.driver->IsLoading() && CurrentModule() == AccountLogin; };
    while (!isAtLogin() && seconds < Playthrough::kPatienceSeconds) {
      const auto start = Clock::now();
      game.driver->Frame();
      seconds += std::max(Seconds(Clock::now() - start), Driver::kFrameSeconds);
    }
    state.counters["seconds"] = seconds;
  }
  state.SetLabel("target: 3 s or less, of which the progress display takes 2.2");
}
BENCHMARK(StartToLoginBox)->Iterations(1)->Unit(benchmark::kSecond);

/// The idle lobby, drawn at 800 x 480 once it has loaded.
void LobbyFrames(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    Playthrough game(Drawn());
    game.EnterLobby();
    double longest = 0;
    for (double played = 0; played < kLobbySampleSeconds; played += Driver::kFrameSeconds) {
      const auto start = Clock::now();
      game.driver->Frame();
      longest = std::max(longest, Seconds(Clock::now() - start) * 1000);
    }
    state.counters["longest_ms"] = longest;
  }
  state.SetLabel("target: no frame over 33 ms");
}
BENCHMARK(LobbyFrames)->Iterations(1)->Unit(benchmark::kSecond);

/// A five-car race at 800 x 480 drawn in software, from the start, so that the first use of each effect counts.
void RaceFrames(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    Playthrough game(Drawn());
    game.EnterLobby();
    game.StartRace(kBusiestLevel);
    game.driver->TakeStats();
    game.driver->SetAutopilot(true);
    game.Wait(kRaceSampleSeconds);
    const Json stats = game.driver->TakeStats();
    state.counters["mean_ms"] = stats["mean_ms"].AsFloat();
    state.counters["p99_ms"] = stats["p99_ms"].AsFloat();
    state.counters["draws"] = stats["draws"].AsFloat();
    state.counters["triangles"] = stats["triangles"].AsFloat();
    state.counters["memory_MB"] = ResidentMegabytes();
  }
  state.SetLabel("targets: mean 10 ms, p99 25 ms, 200 MB or less");
}
BENCHMARK(RaceFrames)->Iterations(1)->Unit(benchmark::kSecond);

/// Whole races through the app without drawing: the speed against real time, and whether memory stays flat.
void RacesWithoutDrawing(benchmark::State& state) {
  constexpr int kFirstRaces = 5;
  constexpr int kAllRaces = 50;
  for ([[maybe_unused]] auto run : state) {
    Playthrough game;
    game.EnterLobby();
    const double gameStart = Time::Now();
    const auto wallStart = Clock::now();
    double afterFirst = 0;
    for (int race = 1; race <= kAllRaces; ++race) {
      PlayRace(game, race % kBusiestLevel + 1);
      if (race == kFirstRaces) afterFirst = ResidentMegabytes();
    }
    state.counters["times_real_time"] = (Time::Now() - gameStart) / Seconds(Clock::now() - wallStart);
    state.counters["MB_after_5"] = afterFirst;
    state.counters["MB_growth_to_50"] = ResidentMegabytes() - afterFirst;
  }
  state.SetLabel("targets: 300 times real time or faster; within 5 MB after 50 races of that after 5");
}
BENCHMARK(RacesWithoutDrawing)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Marbeck
