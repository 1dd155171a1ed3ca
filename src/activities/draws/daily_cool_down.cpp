/*
 * Tracks how many turns of a draw are left today and how long the next one must wait. The day, the
 * turns used and the start of the wait live in the profile, reached through the ledger's
 * accessors, while the state and the seconds left are worked out from them. SetUp must come first,
 * since the other calls go through the ledger. Each pass through Enter raises `changed`.
 */
#include "activities/draws/daily_cool_down.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/configuration.h"
#include "data/profile/player_data.h"
#include "lobby/currency/property_display_controllor.h"
#include "platform/text/date_time.h"
#include "platform/text/json_tree.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr const char* kTimer = "UpdateTimeRecorver";

}  // namespace

DailyLimits DailyLimits::Read(const Json& configuration) {
  const std::string intervals = JsonTree::TextOf(RequiredValue(configuration, "IntervalTime"));
  return {ConvertTool::StringToAnyTypeArray<int>(intervals, '|'), IntOf(RequiredValue(configuration, "TotalTime"))};
}

int DailyLimits::GetIntervalTime(int turnsUsed) const {
  if (intervalSeconds.empty()) return 0;
  // With intervals of 60, 300 and 600, no turns used gives 60, two give 600, and five still give
  // 600.
  return turnsUsed < std::ssize(intervalSeconds) ? intervalSeconds[turnsUsed] : intervalSeconds.back();
}

void DailyCoolDown::SetUp(const DailyLedger& ledger, DailyLimits limits) {
  ledger_ = ledger;
  limits_ = std::move(limits);
  Restart();
}

void DailyCoolDown::Restart() {
  // Drops a Ready state, which InitTimeRecover would otherwise keep without looking at the clock.
  state_ = State::Waiting;
  InitTimeRecover();
}

void DailyCoolDown::InitTimeRecover() {
  // The reset comes first, because it changes the used count and the start of the wait that the
  // next steps read.
  ResetOnNewDay();
  if (TurnsLeft() == 0) return Enter(State::UsedUp);
  if (IsReady()) return Enter(State::Ready);
  const std::int64_t lastTicks = (PlayerData::Instance().*ledger_.lastTicks)();
  const std::int64_t waited =
      DateTime::Now().Ticks() / DateTime::kTicksPerSecond - lastTicks / DateTime::kTicksPerSecond;
  // An interval of 300 with 120 seconds waited leaves 180.
  leftSecond = SaturateToInt(limits_.GetIntervalTime(Used()) - waited);
  Enter(leftSecond <= 0 ? State::Ready : State::Waiting);
}

void DailyCoolDown::ResetOnNewDay() const {
  PlayerData& player = PlayerData::Instance();
  const DateTime now = DateTime::Now();
  const auto lastReset = DateTime::Parse((player.*ledger_.lastReset)());
  // A missing or unreadable date counts as a new day, while a clock set back to an earlier day
  // resets nothing.
  if (lastReset && now.Date() <= lastReset->Date()) return;
  (player.*ledger_.setUsed)(0);
  (player.*ledger_.setLastTicks)(now.Ticks());
  (player.*ledger_.markReset)();
}

void DailyCoolDown::UseTurn() {
  PlayerData& player = PlayerData::Instance();
  (player.*ledger_.setUsed)(Used() + 1);
  (player.*ledger_.setLastTicks)(DateTime::Now().Ticks());
  Restart();
}

std::string DailyCoolDown::LastTurnName() const {
  const auto day = DateTime::Parse((PlayerData::Instance().*ledger_.lastReset)());
  return fmt::format("{}_T{}", day ? day->ToString("yyyyMMdd") : "EMPTY", Used());
}

void DailyCoolDown::UpdateTimeRecorver() {
  // Counts down without reading the clock; InitTimeRecover corrects the value from the stored
  // ticks.
  Enter(--leftSecond <= 0 ? State::Ready : State::Waiting);
}

void DailyCoolDown::Enter(State state) {
  state_ = state;
  if (state != State::Waiting) {
    CancelCalls(kTimer);
  } else if (!IsCallPending(kTimer)) {
    // Started only when none is pending, or each second would be counted more than once.
    CallRepeatedly(1, 1, [this] { UpdateTimeRecorver(); }, kTimer);
  }
  changed.Raise();
}

int DailyCoolDown::Used() const {
  return std::max(0, (PlayerData::Instance().*ledger_.used)());
}

int DailyCoolDown::TurnsLeft() const {
  return std::max(0, limits_.TotalTime - Used());
}

std::string DailyCoolDown::Caption(std::string_view ready, std::string_view usedUp) const {
  if (state_ == State::Waiting) return PropertyDisplayControllor::SecondsToTimeStr(leftSecond);
  return std::string(IsReady() ? ready : usedUp);
}

}  // namespace Marbeck::ScriptsUIScene
