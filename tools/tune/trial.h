#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/autopilot/headless_race.h"

namespace Marbeck {

/// One race to play.
struct TrialSetUp {
  int level = 1;
  int heroId = 101;
  std::uint64_t seed = 1;
  bool isAutopilotOn = true;
  float reactionSeconds = 0;
};

/// How a race went.
struct TrialResult {
  bool isWin = false;
  int rank = 0;
  float seconds = 0;
  float laps = 0;
  int coins = 0;
  std::vector<MissionResult> missions;
};

/// Plays the race to its end in a runtime of its own, without reviving.
TrialResult PlayTrial(const TrialSetUp& setUp, const std::filesystem::path& dataDirectory);

/// The level of the first hero that a new player reaches by spending `coins` on it.
int AffordableHeroId(int coins, const std::filesystem::path& dataDirectory);

}  // namespace Marbeck
