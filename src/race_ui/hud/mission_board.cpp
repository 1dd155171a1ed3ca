/*
 * Fills one slot for each mission of the selected level and keeps its counter current. Counts
 * arrive through GameData's signals and the remaining time is polled, and both go through
 * SetProgress. Missions that count up complete during the race as their target is reached; the
 * others wait for CheckMission. Either way ends in Complete, which awards the star once.
 */
#include "race_ui/hud/mission_board.h"

#include <fmt/core.h>

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/ui/text.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race_ui/race_texts.h"
#include "ui/global_const.h"
#include "ui/icons/data_sprite.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum MissionType;

// LimitTime has no row because no signal carries it; OnFrame polls it instead.
constexpr std::pair<MissionType, Signal<int> GameData::*> kCounters[] = {
    {Ranking, &GameData::RankChangeEvent},      {Coin, &GameData::CoinChangeEvnet},
    {Crash, &GameData::CrashChangeEvent},       {Item, &GameData::ItemUseChangeEvent},
    {BeHitByItem, &GameData::BeHitChangeEvent}, {SpeedUp, &GameData::SpeedUpChangeEvent},
    {CrashCar, &GameData::CrashCarChangeEvent},
};

/// Such a mission is complete as soon as its count reaches the target.
bool CountsUp(MissionType type) {
  return type == Coin || type == Item || type == SpeedUp || type == CrashCar;
}

}  // namespace

void MissionBoard::Describe(Fields& fields) {
  fields("tranMissionList", tranMissionList);
}

void MissionBoard::OnFirstFrame() {
  // No missions are added in the endless run, so CheckMission then finds nothing to complete.
  if (PlayerData::Instance().IsWuJinGameMode()) return Object().SetActive(false);
  InitMission();
}

void MissionBoard::OnFrame() {
  if (!IsRacePaused()) ShowRemainingTime();
}

void MissionBoard::InitMission() {
  const int level = PlayerData::Instance().GetSelectedLevel();
  const std::vector<int> ids = LevelData::Instance().GetMissionIdList(level);
  const std::vector<int> targets = LevelData::Instance().GetMissionNumList(level);
  // The shortest of the three lists decides, so a mission without a target or a slot is left out.
  for (std::size_t i = 0; i < std::min({ids.size(), targets.size(), tranMissionList.size()}); ++i) {
    AddMission(ids[i], targets[i], *tranMissionList[i]);
  }
  ShowRemainingTime();
}

void MissionBoard::AddMission(int id, int target, SceneObject& slot) {
  const MissionData& missions = MissionData::Instance();
  missionList.push_back(
      {.id = id, .type = missions.GetMissionType(id), .maxNum = static_cast<float>(target), .showTrans = slot});
  slot.SetActive(true);
  slot.Find<Text>("Desc")->text = missions.GetGameDes(id);
  SetIcon(*slot.Find("Icon"), missions.GetIcon(id));
  // Draws the starting count without judging it.
  SetMissionItemData(missionList.back(), false);
  Watch(missionList.back());
}

// The handler captures the type and not the mission, because missionList may move its elements as
// it grows.
void MissionBoard::Watch(const MissionStruct& mission) {
  // Without a rank mission, minRank keeps its default.
  if (mission.type == Ranking) minRank = static_cast<int>(mission.maxNum);
  for (const auto& [type, changed] : kCounters) {
    if (type != mission.type) continue;
    (GameData::Instance()->*changed).Connect(this, [this, type](int count) {
      SetProgress(type, static_cast<float>(count));
    });
  }
}

void MissionBoard::ShowRemainingTime() {
  const CarManager& race = *CarManager::Instance();
  SetProgress(LimitTime, race.totalUseTime - race.playerUseTime);
}

void MissionBoard::SetProgress(MissionType type, float value) {
  // Of two missions with the same type, only the first would ever change.
  const auto mission = std::ranges::find(missionList, type, &MissionStruct::type);
  if (mission == missionList.end()) return;
  mission->curNum = value;
  SetMissionItemData(*mission, CountsUp(type));
}

void MissionBoard::SetMissionItemData(MissionStruct& mission, bool isWithComplete) {
  // The counter's label draws the "I" as a slash.
  mission.showTrans->Find<Text>("Count")->text =
      mission.type == LimitTime
          ? SecondsAndHundredths(mission.curNum)
          : fmt::format("{}I{}", static_cast<int>(mission.curNum), static_cast<int>(mission.maxNum));
  if (isWithComplete && mission.curNum >= mission.maxNum) Complete(mission);
}

void MissionBoard::CheckMission() {
  for (MissionStruct& mission : missionList) {
    if (IsMetAtTheEnd(mission)) Complete(mission);
  }
}

// A time mission needs time left or exactly none, and a rank mission with target 3 accepts third
// place. The remaining types are limits that must not be reached: with target 3, two crashes pass
// and three fail. Missions that count up return false, since they completed on the way or not at
// all.
bool MissionBoard::IsMetAtTheEnd(const MissionStruct& mission) {
  if (mission.type == LimitTime) return mission.curNum >= 0;
  if (mission.type == Ranking) return mission.curNum <= mission.maxNum;
  return !CountsUp(mission.type) && mission.curNum < mission.maxNum;
}

void MissionBoard::Complete(MissionStruct& mission) {
  // Counts go on arriving after the target is reached, so this lets the id and the star through
  // only once.
  if (std::exchange(mission.isComplete, true)) return;
  GameData& race = *GameData::Instance();
  race.completeMissionIds.push_back(mission.id);
  ++race.StarCount;

  SceneObject& mark = *mission.showTrans->Find("Complete");
  mark.SetActive(true);
  // The mark starts at double size and shrinks into place.
  mark.SetLocalScale(Vec3(2));
  Tweens::Scale(mark, 1.0f, GlobalConst::PlayTime).SetEase(Ease::OutBack);
}

}  // namespace Marbeck::ScriptsUI
