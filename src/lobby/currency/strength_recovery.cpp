#include "lobby/currency/strength_recovery.h"

#include "data/profile/player_data.h"
#include "platform/core/fields.h"
#include "platform/text/date_time.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr const char* kTimer = "StrengthRecoverCountDown";
constexpr std::int64_t kUnsetBelowTicks = 500;

int Strength() {
  return PlayerData::Instance().GetItemNum(ItemType::Strength);
}

void StampReferenceTime(std::int64_t secondsAgo = 0) {
  PlayerData::Instance().SetStrengthRecoverLT(DateTime::Now().AddSeconds(-secondsAgo).Ticks());
}

/// 0 for a reference time that is unset or lies ahead.
std::int64_t SecondsSinceReferenceTime() {
  const std::int64_t stored = PlayerData::Instance().GetStrengthRecoverLT();
  if (stored < kUnsetBelowTicks) return 0;
  return std::max<std::int64_t>(0, (DateTime::Now().Ticks() - stored) / DateTime::kTicksPerSecond);
}

}  // namespace

void StrengthRecovery::Describe(Fields& fields) {
  fields("recoverTime", recoverTime);
  fields("addStrengthEachTime", addStrengthEachTime);
  fields("strengthRecoverLimit", strengthRecoverLimit);
}

void StrengthRecovery::InitStrengthRecover() {
  const std::int64_t elapsed = SecondsSinceReferenceTime();
  const std::int64_t steps = elapsed > recoverTime ? elapsed / recoverTime : 0;
  const int intoStep = static_cast<int>(elapsed - steps * recoverTime);
  countDownTime = recoverTime - intoStep;
  if (elapsed == 0 || steps > 0) StampReferenceTime(intoStep);

  // With the timer running, those who hear of the new count leave the countdown alone.
  StartTimer();
  Recover(steps);
  if (IsFull(Strength())) CancelCalls(kTimer);
}

void StrengthRecovery::CheckStrength(int strength) {
  if (IsCallPending(kTimer)) return;
  countDownTime = recoverTime;
  StartTimer();
  if (strength == strengthRecoverLimit - 1) StampReferenceTime();
}

void StrengthRecovery::OnAppPause(bool paused) {
  if (!paused) InitStrengthRecover();
}

/// This saves the profile, so the reference time must have moved on already, or a crash would pay the steps twice.
void StrengthRecovery::Recover(std::int64_t steps) const {
  if (steps == 0 || IsFull(Strength())) return;
  const std::int64_t recovered = std::min<std::int64_t>(Strength() + steps * addStrengthEachTime, strengthRecoverLimit);
  PlayerData::Instance().SetItemNum(ItemType::Strength, static_cast<int>(recovered));
}

void StrengthRecovery::StartTimer() {
  if (!IsCallPending(kTimer)) CallRepeatedly(0, 1, [this] { StrengthRecoverCountDown(); }, kTimer);
}

void StrengthRecovery::StrengthRecoverCountDown() {
  ticked.Raise(std::max(0, --countDownTime));
  if (countDownTime > 0) return;
  countDownTime = recoverTime;
  StampReferenceTime();
  Recover(1);
}

}  // namespace Marbeck::ScriptsUI
