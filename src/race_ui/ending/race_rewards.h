#pragma once

#include <utility>
#include <vector>

#include "data/enums.h"
#include "data/namespaces.h"

// Writes the outcome of the race into the profile, and tells the host and the activities. Each race is settled once.
namespace Marbeck::ScriptsUI {

struct EndlessRewards {
  int distance = 0;
  int coins = 0;
  int jewels = 0;
  int eggs = 0;
};

struct LevelRewards {
  int coins = 0;
  /// The fruit that the level dropped, with counts.
  std::vector<std::pair<ItemType, int>> drops;
  /// This win opened the endless mode.
  bool unlocksEndless = false;
};

EndlessRewards SettleEndlessRun();
/// Also stores the stars, through the passed-level gift box.
LevelRewards SettleWonLevel();
void SettleLostLevel();

/// The coins that a race's pickups are worth; halves round to the even number.
int CreditedCoins(int collected, float factor);

}  // namespace Marbeck::ScriptsUI
