/*
 * Times reading the CSV tables, refreshing the offers and saving a profile with forty levels
 * filled in. Each benchmark prepares its runtime before the timed loop. Where a temporary folder
 * serves as the data directory, it is declared before the runtime so that it outlives it.
 */
#include <benchmark/benchmark.h>

#include "data/profile/player_data.h"
#include "data/tables/i_data.h"
#include "platform/core/assets.h"
#include "platform/core/runtime.h"
#include "shop/offers/pay_json_data.h"
#include "tools/support/temporary_folder.h"

namespace Marbeck {
namespace {

/// Any table, by its asset name.
struct Table : IData {
  explicit Table(std::string_view name) : IData(name) {}
};

void LoadAllTables(benchmark::State& state) {
  const Runtime runtime;
  std::vector<std::string> names;
  // The names are gathered outside the loop so that the directory walk isn't timed. A file x.csv
  // becomes the asset name Data/x.
  for (const auto& file : std::filesystem::directory_iterator(Assets::Directory() / "Data")) {
    if (file.path().extension() == ".csv") names.push_back("Data/" + file.path().stem().string());
  }
  for (auto _ : state) {
    for (const auto& name : names) benchmark::DoNotOptimize(Table(name).GetDataRow());
  }
  state.counters["tables"] = static_cast<double>(names.size());
  state.SetLabel("target: 20 ms or less");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void LoadOffers(benchmark::State& state) {
  const TemporaryFolder folder;
  const Runtime runtime({.dataDirectory = folder.Path(), .flushToDisk = false});
  for (auto _ : state) PayJsonData::Instance().RefreshJsonData();
}
BENCHMARK(LoadOffers)->Unit(benchmark::kMillisecond);

void SaveFinishedProfile(benchmark::State& state) {
  const TemporaryFolder folder;
  const Runtime runtime({.dataDirectory = folder.Path(), .flushToDisk = state.range(0) != 0});
  PlayerData& profile = PlayerData::Instance();
  // Gives the save forty levels of progress to write, so that it is timed on a full profile and
  // not on an empty one.
  for (int level = 1; level <= 40; ++level) {
    profile.SetSelectedLevel(level);
    profile.SetLevelPlayCount();
    profile.SetEachLevelFailCount(1);
    profile.SetLevelStarState(level, 3);
    profile.SetLevelMissionState(level, {1, 2, 3});
  }
  for (auto _ : state) profile.SaveLocalDataOnly();
  if (state.range(0) == 0) state.SetLabel("target: 1 ms or less before the flush");
}
// Waiting for a disk uses hardly any CPU time, so the run with the flush needs the wall clock.
BENCHMARK(SaveFinishedProfile)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Marbeck
