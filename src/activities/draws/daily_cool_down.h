#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/json.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsData {
class PlayerData;
}

namespace Marbeck::ScriptsUIScene {

/// How many turns a day has, and the wait before each.
struct DailyLimits {
  /// From "IntervalTime" and "TotalTime".
  static DailyLimits Read(const Json& configuration);

  /// The last interval repeats.
  int GetIntervalTime(int turnsUsed) const;

  std::vector<int> intervalSeconds;
  int TotalTime = 0;
};

/// The profile's accessors in which one draw keeps its day.
struct DailyLedger {
  std::string (PlayerData::*lastReset)();
  void (PlayerData::*markReset)();
  std::int64_t (PlayerData::*lastTicks)();
  void (PlayerData::*setLastTicks)(std::int64_t);
  int (PlayerData::*used)();
  void (PlayerData::*setUsed)(int);
  /// Names the draw among those whose prizes can be owed.
  std::string_view name;
};

/// Allows a few turns each calendar day, with a wait before each, and counts that wait down.
class DailyCoolDown : public Component {
 public:
  enum class State { Waiting, Ready, UsedUp };

  void SetUp(const DailyLedger& ledger, DailyLimits limits);
  /// Looks at the calendar and the clock again. A turn that was ready stays ready.
  void InitTimeRecover();
  /// The same, forgetting what was ready: the profile is another one.
  void Restart();
  void UseTurn();
  /// Names the turn used last by its day and its number in the day, which no other turn shares.
  std::string LastTurnName() const;

  bool IsReady() const { return state_ == State::Ready; }
  int TurnsLeft() const;
  /// The countdown, or else one of the two texts.
  std::string Caption(std::string_view ready, std::string_view usedUp) const;

  /// The state was worked out again, or another second has passed.
  Signal<> changed;

 private:
  void ResetOnNewDay() const;
  int Used() const;
  void UpdateTimeRecorver();
  void Enter(State state);

  DailyLedger ledger_{};
  DailyLimits limits_;
  State state_ = State::Waiting;
  int leftSecond = 0;
};

}  // namespace Marbeck::ScriptsUIScene
