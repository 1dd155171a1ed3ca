/*
 * Plays a range of levels, several races each, and prints a row of averages for every level. The
 * options fix the levels, the hero and the driving; PlayLevels runs the trials and PrintRow sums
 * them up. Levels depend on those before them: the average coins of each one add to the total from
 * which the next hero is chosen. All trials share one scratch folder, which main makes and
 * removes.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "platform/core/enum_names.h"
#include "tools/tune/trial.h"

namespace Marbeck {
namespace {

struct Options {
  int firstLevel = 1;
  int lastLevel = 40;
  int runs = 20;
  // 0 means that the hero is picked for each level from the coins earned so far.
  int heroId = 0;
  bool isIdle = false;
  float reactionSeconds = 0;
};

// std::invoke lets the measure be a member or a lambda. A bool counts as 0 or 1, so 3 wins in 4
// races give 0.75. The results must not be empty, which the check on --runs ensures.
template <class Measure>
double Mean(const std::vector<TrialResult>& results, Measure measure) {
  double sum = 0;
  for (const TrialResult& result : results) sum += std::invoke(measure, result);
  return sum / static_cast<double>(results.size());
}

void PrintRow(int level, int heroId, const std::vector<TrialResult>& results) {
  const auto earnsAllStars = [](const TrialResult& result) {
    // With no missions all_of is true, so a win alone is enough.
    return result.isWin && std::ranges::all_of(result.missions, &MissionResult::isMet);
  };
  fmt::print("{:5} {:4} {:4.0f} {:5.1f} {:7.1f} {:4.1f} {:5.0f} {:4.0f}", level, heroId,
             100 * Mean(results, &TrialResult::isWin), Mean(results, &TrialResult::rank),
             Mean(results, &TrialResult::seconds), Mean(results, &TrialResult::laps),
             Mean(results, &TrialResult::coins), 100 * Mean(results, earnsAllStars));
  // The first race supplies the names and targets, and the others are read by the same index, so
  // all races of a level need the same missions in the same order.
  for (std::size_t i = 0; i < results.front().missions.size(); ++i) {
    const MissionResult& mission = results.front().missions[i];
    fmt::print(" | {:>11} {:5.1f}/{:<4} {:3.0f}%", EnumName(mission.type),
               Mean(results, [i](const TrialResult& result) { return result.missions[i].reached; }), mission.target,
               100 * Mean(results, [i](const TrialResult& result) { return result.missions[i].isMet; }));
  }
  fmt::print("\n");
}

void PlayLevels(const Options& options, const std::filesystem::path& dataDirectory) {
  fmt::print("level hero won% place seconds laps coins all% | mission mean/target met\n");
  int earnedCoins = 0;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    const int heroId = options.heroId != 0 ? options.heroId : AffordableHeroId(earnedCoins, dataDirectory);
    std::vector<TrialResult> results;
    for (int run = 1; run <= options.runs; ++run) {
      // Each level gets the same seeds, from 1 up, so a repeated run with the same options uses
      // the same ones.
      const auto seed = static_cast<std::uint64_t>(run);
      results.push_back(PlayTrial({level, heroId, seed, !options.isIdle, options.reactionSeconds}, dataDirectory));
    }
    PrintRow(level, heroId, results);
    // A running total from which nothing is taken off, because AffordableHeroId starts again at
    // the first hero on each call. The cast drops fractions: a mean of 12.8 adds 12.
    earnedCoins += static_cast<int>(Mean(results, &TrialResult::coins));
  }
}

}  // namespace
}  // namespace Marbeck

int main(int argc, char** argv) {
  Marbeck::Options options;
  CLI::App app("Plays levels with the autopilot and prints how they went.");
  app.add_option("--from", options.firstLevel, "The first level; 0 is the endless run")->check(CLI::NonNegativeNumber);
  app.add_option("--to", options.lastLevel, "The last level");
  app.add_option("--runs", options.runs, "Races for each level, one for each seed")->check(CLI::PositiveNumber);
  app.add_option("--hero", options.heroId, "A hero model id; default: what the coins picked up so far would buy");
  app.add_flag("--idle", options.isIdle, "Never steer or use a prop");
  app.add_option("--reaction", options.reactionSeconds, "Seconds from seeing to steering; a beginner takes about 0.6");
  // Returns from main on --help or a bad option, before the folder is made.
  CLI11_PARSE(app, argc, argv);

  std::string dataDirectory = std::filesystem::temp_directory_path() / "zephyrun-tune-XXXXXX";
  if (!mkdtemp(dataDirectory.data())) {
    fmt::print(stderr, "Can't make the folder {}.\n", dataDirectory);
    return EXIT_FAILURE;
  }
  Marbeck::PlayLevels(options, dataDirectory);
  std::filesystem::remove_all(dataDirectory);
}
