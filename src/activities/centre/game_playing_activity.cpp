/*
 * Shows progress along a track with three rewards and pays them out one after another. Build
 * places the reward markers from the table, and ShowState moves the runner and then works out
 * whether the current stage can be claimed. GetBtn relies on the `isCanClickGet` that SetGetBtn
 * left behind, moves the profile to the next stage and adds the reward.
 */
#include "activities/centre/game_playing_activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/view_parts.h"
#include "data/profile/player_data.h"
#include "data/tables/activity_data.h"
#include "online/commerce/velmora_wallet.h"
#include "ui/widgets/progress_bar.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int kStageCount = 3;
// The table row whose score stands for the full length of the track. It lies beyond the three
// reward stages.
constexpr int kFullScaleRow = 4;
constexpr float kTrackHalfWidth = 267;
constexpr float kMarkerY = 4;

int CurrentStage() {
  // A stored stage outside 1 to 3 is pulled into range, so 0 counts as stage 1.
  return std::clamp(PlayerData::Instance().GetGamePlayingActivityStage(), 1, kStageCount);
}

float ShareOfTrack(int score) {
  return static_cast<float>(score) / static_cast<float>(GamePlayingActivityData::Instance().GetScore(kFullScaleRow));
}

float TrackX(float share) {
  // Maps a share of the track to an x around its centre: 0 gives -267, 0.25 gives -133.5 and 1
  // gives 267.
  return (2 * share - 1) * kTrackHalfWidth;
}

}  // namespace

void GamePlayingActivity::Build() {
  const GamePlayingActivityData& table = GamePlayingActivityData::Instance();
  for (int stage = 1; stage <= kStageCount; ++stage) {
    SceneObject& marker = Part(fmt::format("Stage{}", stage));
    marker.SetLocalPosition({TrackX(ShareOfTrack(table.GetScore(stage))), kMarkerY, 0});
    ShowReward(marker, table.GetAwardType(stage), table.GetAwardCount(stage));
    SetText(marker.Name() + "/ScoreText", table.GetScore(stage));
  }
  OnClick("GetButton", [this] { GetBtn(); }, SoundName::CashMachine);
}

void GamePlayingActivity::ShowDistance() const {
  const int hasScore = PlayerData::Instance().GetGamePlayingActivityScore();
  // A score beyond the full scale leaves the bar full and the runner at the end, while the label
  // still shows the real score.
  const float share = Clamp01(ShareOfTrack(hasScore));
  Part<ProgressBarNoMask>("Bar/Fill").SetProgress(share);
  SceneObject& runner = Part("Runner");
  runner.SetLocalPosition({TrackX(share), runner.LocalPosition().y, 0});
  SetText("Distance/Label", hasScore);
}

int GamePlayingActivity::ShowState() {
  ShowDistance();
  SetGetBtn();
  return isCanClickGet ? 1 : 0;
}

void GamePlayingActivity::SetGetBtn() {
  PlayerData& player = PlayerData::Instance();
  const int current = CurrentStage();
  const bool isAllTaken = player.GetGamePlayingActivityAllAchievie();
  if (player.GetGamePlayingActivityScore() > GamePlayingActivityData::Instance().GetScore(current)) {
    // The flag is stored in the profile and stays set until GetBtn clears it for the next stage.
    player.SetGamePlayingActivityAchievie(true);
  }
  isCanClickGet = !isAllTaken && player.GetGamePlayingActivityAchievie();

  for (int stage = 1; stage <= kStageCount; ++stage) {
    // With stage 2 current, stage 1 is taken and stages 2 and 3 still shine.
    const bool isTaken = isAllTaken || stage < current;
    SetShown(fmt::format("Stage{}/Shine", stage), !isTaken);
    SetShown(fmt::format("Stage{}/Taken", stage), isTaken);
  }
  SetShown("GetButton", isCanClickGet);
  SetShown("GrayButton", !isCanClickGet);
}

void GamePlayingActivity::GetBtn() {
  if (!isCanClickGet) return;
  PlayerData& player = PlayerData::Instance();
  // The stage taken and its reward reach the file in one write.
  const auto held = player.HoldSaves();
  // Kept from before the profile moves on, because the reward, its record and the particles below
  // belong to the stage being claimed.
  const int stage = CurrentStage();
  if (stage == kStageCount) {
    // The last stage has no successor, so the stage number stays at 3 and this flag alone marks it
    // as taken.
    player.SetGamePlayingActivityAllAchievie(true);
  } else {
    player.SetGamePlayingActivityStage(stage + 1);
    player.SetGamePlayingActivityAchievie(false);
  }
  const GamePlayingActivityData& table = GamePlayingActivityData::Instance();
  VelmoraWalletItem::AddItem(static_cast<ItemType>(table.GetAwardType(stage)), table.GetAwardCount(stage),
                             "Game Playing Activity", std::to_string(stage));
  SaveAndRefresh();
  PlayEffect(Part(fmt::format("Stage{}/RewardParticle", stage)));
}

}  // namespace Marbeck::ScriptsUIScene
