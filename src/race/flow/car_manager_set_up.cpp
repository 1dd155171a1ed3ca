/*
 * Builds the race at the first frame. The rules and car ids are read first, then the player and
 * the opponents enter carMoveList, and SetUpMode finally copies that list into contenders_ and
 * sets the finish line and clock for the mode. The fixed step relies on the result: isStart
 * becomes true only in SetUpMode, and without it the race is lost.
 */
#include <array>

#include "data/profile/player_data.h"
#include "data/tables/game_level_data.h"
#include "data/tables/level_data.h"
#include "data/tables/wu_jing_data.h"
#include "data/tools/id_tool.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "race/cars/car_move.h"
#include "race/cars/opponenet_car_control.h"
#include "race/cars/player_car_control.h"
#include "race/flow/car_manager.h"
#include "race/presenters/race_models.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// Sideways starting offsets, matched by index with opponentCarTrans_. A duel uses index 2, which
// is offset 9.
constexpr std::array<float, 4> kSlotOffsets{-18, -9, 9, 18};
constexpr std::size_t kDuelSlot = 2;

}  // namespace

void CarManager::Describe(Fields& fields) {
  fields("isTest", isTest_);
  fields("isTestSelfLocalLevelData", isTestSelfLocalLevelData_);
  fields.Required("playerCarTrans", playerCarTrans_);
  fields("opponentCarTrans", opponentCarTrans_);
  fields("playerCarID", playerCarID_);
  fields("opponnetCarIDList", opponnetCarIDList_);
  fields("gameLevelModel", gameLevelModel);
  fields("curLevel", curLevel_);
  fields("aheadSpeedDownDis", aheadSpeedDownDis_);
}

// The order matters: the ids must be known before the cars are placed, and the cars must be in the
// list before SetUpMode copies it. A test race skips the reading and keeps the values from the
// fields.
void CarManager::OnFirstFrame() {
  const bool hasRules = isTest_ || ReadRaceSetUp();
  PlacePlayer();
  PlaceOpponents();
  // Without rules or a road the mode stays unset, and the race is lost as soon as it runs.
  if (hasRules && RoadPathManager::Instance()->pathLen > 0) SetUpMode();
}

// The player's car id is set before anything can fail, so the player is placed even when the level
// names no valid mode.
bool CarManager::ReadRaceSetUp() {
  PlayerData& profile = PlayerData::Instance();
  playerCarID_ = profile.GetSelectedModel();
  if (profile.IsWuJinGameMode()) {
    gameLevelModel = GameLevelModel::WuJing;
    opponnetCarIDList_.clear();
    // Lists one opponent for each hero type at the player's own model level. The player's type is
    // among them, and PlaceOpponents leaves it out.
    for (int type = 1; type <= IDTool::kHeroTypeCount; ++type) {
      opponnetCarIDList_.push_back(IDTool::GetModelId(type, IDTool::GetModelLevel(playerCarID_)));
    }
    return true;
  }
  curLevel_ = profile.GetSelectedLevel();
  const auto mode = ParseEnum<GameLevelModel>(GameLevelData::Instance().GetGameLevelModel(curLevel_));
  if (!mode) {
    Log::Error("Level {} names no race mode.", curLevel_);
    return false;
  }
  gameLevelModel = *mode;
  opponnetCarIDList_ = GameLevelData::Instance().GetOpponentList(curLevel_);
  aheadSpeedDownDis_ = LevelData::Instance().GetAheadDis(curLevel_);
  return true;
}

void CarManager::PlacePlayer() {
  playerCarMove = &Enter(*playerCarTrans_, playerCarID_, true);
  playerCarTrans_->Get<PlayerCarControl>()->Init();
}

void CarManager::PlaceOpponents() {
  // Every opponent object starts switched off, so places that no opponent takes stay empty.
  for (SceneObject* object : opponentCarTrans_) object->SetActive(false);
  const bool isDuel = gameLevelModel == GameLevelModel::DualMeet;
  std::size_t slot = isDuel ? kDuelSlot : 0;
  for (const int id : opponnetCarIDList_) {
    // An opponent of the player's hero type is passed over without using up a slot, so the next
    // one moves into its place.
    if (IDTool::GetModelType(id) == IDTool::GetModelType(playerCarID_)) continue;
    // A slot needs both an object and an offset, so the shorter list sets the limit. Further
    // opponents are dropped, and the race starts with those already placed.
    if (slot >= std::min(opponentCarTrans_.size(), kSlotOffsets.size())) {
      return Log::Error("Level {} has no place on the grid for opponent {}.", curLevel_, id);
    }
    SceneObject& object = *opponentCarTrans_[slot];
    object.SetActive(true);
    Enter(object, id, false).xOffset = kSlotOffsets[slot++];
    object.Get<OpponenetCarControl>()->Init();
    if (isDuel) return;
  }
}

// Adds the car to the race and mounts its models. The player has to enter first, because
// carMoveList promises that order. The returned reference is to the component, not to the list's
// element, so it stays good while the list grows.
CarMove& CarManager::Enter(SceneObject& object, int carId, bool isPlayer) {
  CarMove& car = *carMoveList.emplace_back(object.Get<CarMove>());
  car.isPlayer = isPlayer;
  car.SetDataById(carId);

  SceneObject& hero = *car.propCon->carTrans;
  SceneObject& mecha = *car.propCon->shapeShiftTrans;
  hero.SetLocalPosition(carBackOffset);
  mecha.SetLocalPosition(carBackOffset);
  Service<RaceHeroes>().Mount(car, hero, mecha);
  Service<RaceHeroes>().Play(car, HeroMotion::Setting);
  mecha.SetActive(false);
  return car;
}

void CarManager::SetUpMode() {
  const RoadPathManager& road = *RoadPathManager::Instance();
  contenders_ = carMoveList;
  isStart = true;
  if (gameLevelModel == GameLevelModel::WuJing) {
    totalUseTime = WuJingScenepathData::Instance().GetInitTime(road.wujinPathId);
    totalPathLen = road.pathLen;
    return;
  }
  const RaceSetUpData* table = &GameLevelData::Instance();
  if (isTestSelfLocalLevelData_) table = &SelfLocalGameLevelData::Instance();
  circleCount = table->GetCircleCount(curLevel_);
  // An elimination race gets no finish line: totalPathLen stays as it was, and the table's time
  // serves both as the first deadline and as the interval between eliminations.
  if (gameLevelModel == GameLevelModel::Weedout) {
    weedoutTime_ = totalUseTime = static_cast<float>(table->GetUseTime(curLevel_));
    return;
  }
  // Three laps of a road 1200 long put the finish at 3600.
  totalPathLen = road.pathLen * static_cast<float>(circleCount);
  if (gameLevelModel == GameLevelModel::LimitTime) totalUseTime = static_cast<float>(table->GetUseTime(curLevel_));
}

}  // namespace Marbeck::ScriptsGameScene
