#include <benchmark/benchmark.h>

#include "platform/core/runtime.h"
#include "race/flow/car_manager.h"
#include "tools/autopilot/headless_race.h"
#include "tools/support/temporary_folder.h"

namespace Marbeck {
namespace {

/// The last level, five cars and all its items, from loading to the flag. The budget is 500 times real time.
void HeadlessFiveCarRace(benchmark::State& state) {
  const TemporaryFolder folder;
  double raceSeconds = 0;
  for ([[maybe_unused]] auto run : state) {
    const Runtime runtime({.dataDirectory = folder.Path(), .flushToDisk = false, .printedLogLevel = LogLevel::Error});
    HeadlessRace(40, 123).RunToEnd(300);
    raceSeconds += CarManager::Instance()->playerUseTime;
  }
  state.counters["race_seconds"] = benchmark::Counter(raceSeconds, benchmark::Counter::kIsRate);
  state.SetLabel("target: 500 race seconds a second or more");
}
BENCHMARK(HeadlessFiveCarRace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marbeck
