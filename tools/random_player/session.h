#pragma once

#include <cstdint>

#include "tools/driver/random_player.h"

namespace Marbeck {

/// One stretch of random play. The seed decides all: the edition, the window, the player's progress and each action.
struct Session {
  /// Seeds below this one cover each edition twice: with a new account and with an advanced one.
  static constexpr int kSeedsPerRound = 14;

  /// Throws when the game logs an error, fails or traps the player.
  void Play(const RandomPlayer::Journal& journal) const;

  std::uint64_t seed = 0;
  int actions = 0;
  /// Prints the game's whole log.
  bool verbose = false;
};

}  // namespace Marbeck
