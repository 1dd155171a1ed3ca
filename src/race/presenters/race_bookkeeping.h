#pragma once

#include <optional>

namespace Marbeck::ScriptsGameScene {

/// The level's missions.
class RaceMissions {
 public:
  static constexpr int kDefaultMinRank = 5;

  virtual ~RaceMissions() = default;

  /// The worst place that still wins a rank race.
  virtual int MinRank() { return kDefaultMinRank; }
  /// The race is won: settles the missions that are judged at the end.
  virtual void CheckMission() {}
};

/// What the race tells, and asks of, the daily missions and the activities.
class RaceActivities {
 public:
  virtual ~RaceActivities() = default;

  virtual void PropUsed() {}
  /// The chance that a colour egg is shown; none while the exchange activity is off.
  virtual std::optional<float> ColorEggProbability() { return std::nullopt; }
};

/// What the race asks of the automatic gifts.
class RaceOffers {
 public:
  virtual ~RaceOffers() = default;

  /// Whether the double-coin gift is due and the level map's entry counter is 0, so that the map would open it.
  virtual bool IsGiftWaitingOnLevelMap() { return false; }
};

}  // namespace Marbeck::ScriptsGameScene
