#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <vector>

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

/// Runs frames until `isDone` or until `seconds` of game time have passed, and gives how long each took, in ms.
std::vector<double> TimedFrames(
    Playthrough& game, double seconds, const std::function<bool()>& isDone = [] { return false; }) {
  std::vector<double> milliseconds;
  for (double played = 0; played < seconds && !isDone(); played += Driver::kFrameSeconds) {
    const auto start = Clock::now();
    game.driver->Frame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return milliseconds;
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

/// Plays a fresh game once for a benchmark, which `measure` fills in, and labels it with its target.
void MeasureOnce(benchmark::State& state, DriverOptions options, const char* target,
                 const std::function<void(Playthrough&)>& measure) {
  for ([[maybe_unused]] auto run : state) {
    Playthrough game(options);
    measure(game);
  }
  state.SetLabel(target);
}

/// From the first frame to the login box, at 30 frames a second: a frame that takes longer stretches the time.
void StartToLoginBox(benchmark::State& state) {
  MeasureOnce(state, Drawn(), "target: 3 s or less, of which the progress display takes 2.2", [&](Playthrough& game) {
    const auto isAtLogin = [&] { return !game.driver->IsLoading() && CurrentModule() == AccountLogin; };
    double seconds = 0;
    for (const double frame : TimedFrames(game, Playthrough::kPatienceSeconds, isAtLogin)) {
      seconds += std::max(frame / 1000, Driver::kFrameSeconds);
    }
    state.counters["seconds"] = seconds;
  });
}

/// The idle lobby, drawn at 800 x 480 once it has loaded.
void LobbyFrames(benchmark::State& state) {
  MeasureOnce(state, Drawn(), "target: no frame over 33 ms", [&](Playthrough& game) {
    game.EnterLobby();
    state.counters["longest_ms"] = std::ranges::max(TimedFrames(game, kLobbySampleSeconds));
  });
}

/// A five-car race at 800 x 480 drawn in software, from the start, so that the first use of each effect counts.
void RaceFrames(benchmark::State& state) {
  MeasureOnce(state, Drawn(), "targets: mean 10 ms, p99 25 ms, 200 MB or less", [&](Playthrough& game) {
    game.EnterLobby();
    game.StartRace(kBusiestLevel);
    game.driver->TakeStats();
    game.driver->SetAutopilot(true);
    std::vector<double> frames = TimedFrames(game, kRaceSampleSeconds);
    std::ranges::sort(frames);
    const Json stats = game.driver->TakeStats();
    state.counters["mean_ms"] = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["draws"] = stats["draws"].AsFloat();
    state.counters["triangles"] = stats["triangles"].AsFloat();
    state.counters["memory_MB"] = ResidentMegabytes();
  });
}

/// Whole races through the app without drawing: the speed against real time, and whether memory stays flat.
void RacesWithoutDrawing(benchmark::State& state) {
  constexpr int kFirstRaces = 5;
  constexpr int kAllRaces = 50;
  const char* target = "targets: 300 times real time or faster; within 5 MB after 50 races of that after 5";
  MeasureOnce(state, Playthrough::DefaultOptions(), target, [&](Playthrough& game) {
    game.EnterLobby();
    const double gameStart = Time::Now();
    const auto wallStart = Clock::now();
    double afterFirst = 0;
    for (int race = 1; race <= kAllRaces; ++race) {
      PlayRace(game, race % kBusiestLevel + 1);
      if (race == kFirstRaces) afterFirst = ResidentMegabytes();
    }
    state.counters["times_real_time"] =
        (Time::Now() - gameStart) / std::chrono::duration<double>(Clock::now() - wallStart).count();
    state.counters["MB_after_5"] = afterFirst;
    state.counters["MB_growth_to_50"] = ResidentMegabytes() - afterFirst;
  });
}

/// A player's session drawn at 800 x 480 in software: story races through every scenery, each followed by an endless
/// run, with the lobby in between.
void DrawnSession(benchmark::State& state) {
  constexpr std::array kLevels{1, 0, 6, 0, 11, 0, 16, 0};
  constexpr double kLobbySettleSeconds = 3;
  const char* target =
      "targets: peak 200 MB or less; in the lobby after the last race within 5 MB of after the second, and within 10 "
      "MB "
      "of before the first";
  MeasureOnce(state, Drawn(), target, [&](Playthrough& game) {
    game.EnterLobby();
    game.Wait(kLobbySettleSeconds);
    const double beforeFirst = ResidentMegabytes();
    double afterSecond = 0;
    for (std::size_t race = 0; race < kLevels.size(); ++race) {
      PlayRace(game, kLevels[race]);
      game.Wait(kLobbySettleSeconds);
      if (race == 1) afterSecond = ResidentMegabytes();
    }
    const double afterLast = ResidentMegabytes();
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.counters["MB_before_first"] = beforeFirst;
    state.counters["MB_after_second"] = afterSecond;
    state.counters["MB_after_last"] = afterLast;
  });
}

// Each plays a whole game once: repeating it would only take minutes.
BENCHMARK(StartToLoginBox)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LobbyFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RaceFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RacesWithoutDrawing)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawnSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Marbeck
