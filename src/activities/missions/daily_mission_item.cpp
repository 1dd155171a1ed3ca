/*
 * Draws one mission row, sends its claim to the manager and plays the celebration. What the row
 * shows follows from a state worked out from the mission's count, target and claimed flag. A press
 * locks the row until the next SetData, which the owning box calls once the claim is paid or
 * refused.
 */
#include "activities/missions/daily_mission_item.h"

#include <algorithm>

#include "activities/view_parts.h"
#include "platform/core/tween.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr float kOffstageX = 500;
constexpr float kLeaveSeconds = 0.25f;
// Slightly longer than the way out, so the row has left on the right before it is moved to the
// left side.
constexpr float kReturnDelaySeconds = 0.26f;
constexpr float kReturnSeconds = 0.2f;

DailyMissionItem::State StateOf(const DailyMissionDataStruct& mission) {
  using enum DailyMissionItem::State;
  // The target is checked before the flag: 3 of 5 is unfinished, 5 of 5 can be claimed or has
  // been. Lock never results from here, so a redraw always ends it.
  if (mission.missionCurCount < mission.missionTarget) return Unfinished;
  return mission.isGetReward ? HasGot : CanGet;
}

}  // namespace

void DailyMissionItem::Init() {
  OnClick("GetButton", [this] { GetOnClick(); });
}

void DailyMissionItem::SetData(const DailyMissionDataStruct& mission) {
  missionId = mission.id;
  SetText("DescText", mission.missionDes);
  SetText("Reward/Label", "+" + std::to_string(mission.missionRewardCount));
  SetIcon("RewardTypeImage", mission.PaysCoins() ? "coin_1" : "jewel_1");
  SetIcon("Reward/Icon", mission.PaysCoins() ? "coin_icon" : "jewel_icon");
  // Counting runs past the target, so 7 of 5 is shown as 5 of 5.
  ShowProgress(*this, std::min(mission.missionCurCount, mission.missionTarget), mission.missionTarget);
  SetState(StateOf(mission));
}

// Lock matches none of the three parts, so they are all hidden while a claim is under way.
void DailyMissionItem::SetState(State state) {
  getState = state;
  SetShown("BeforeGet", state == State::Unfinished);
  SetShown("GetButton", state == State::CanGet);
  SetShown("AfterGet", state == State::HasGot);
  SetIcon("Ground", state == State::CanGet ? "card_selected" : "card");
}

void DailyMissionItem::GetOnClick() {
  if (getState != State::CanGet) return;
  PlaySound(SoundName::CashMachine);
  // Must come before Claim, which raises its signals before it returns. Locking afterwards would
  // overwrite the state set by the redraw and leave the row without a button.
  SetState(State::Lock);
  DailyMissionCheckManager::Instance().Claim(missionId);
}

void DailyMissionItem::ShowClaimed(const DailyMissionDataStruct& mission, bool hasSuccessor) {
  if (!IsActive()) return;
  if (hasSuccessor) PlayChangeAnimation();
  // The kind of reward is copied now, because the call runs later, when the row may already show
  // the next mission.
  CallAfter(0, [this, coins = mission.PaysCoins()] {
    PlayEffect(Part(coins ? "RewardCoinParticle" : "RewardJewelParticle"));
  });
}

void DailyMissionItem::PlayChangeAnimation() {
  Tweens::LocalMoveX(Object(), kOffstageX, kLeaveSeconds);
  CallAfter(kReturnDelaySeconds, [this] {
    const Vec3 position = Object().LocalPosition();
    // Ends the way out first, as a move still running would pull the row away from its new place
    // on the left.
    Tweens::Kill(Object());
    Object().SetLocalPosition({-kOffstageX, position.y, position.z});
    Tweens::LocalMoveX(Object(), 0, kReturnSeconds);
  });
}

}  // namespace Marbeck::ScriptsUIScene
