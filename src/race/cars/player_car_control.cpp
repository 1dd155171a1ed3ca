/*
 * Runs the player's side of a race. CarManager calls Init after giving the car its data, and Init
 * relies on the components that OnCreated has fetched. After that, each fixed step compares the
 * car's lap count with the last one seen, so that a new lap is announced only once.
 */
#include "race/cars/player_car_control.h"

#include "data/profile/player_data.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_effects.h"
#include "race/presenters/race_hud.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {

void PlayerCarControl::OnCreated() {
  RegisterInstance();
  carMove = Get<CarMove>();
  propCon = Get<PropControl>();
}

void PlayerCarControl::Init() {
  propCon->Init();
  Service<RaceEffects>().InitCar(*carMove);
  carMove->StartRun();
  preCircleCount_ = 1;
  // The screech is a loop, and a time-out or an offer stops the cars without pausing the sounds.
  GameData::Instance()->IsPauseChangeEvent.Connect(this, [](bool isPaused) {
    if (isPaused) Service<RaceAudio>().SetDrifting(false);
  });
}

void PlayerCarControl::OnFixedStep() {
  const int lap = carMove->circleCount;
  if (lap <= preCircleCount_) return;
  preCircleCount_ = lap;
  if (PlayerData::Instance().IsWuJinGameMode()) return;

  const CarManager& race = *CarManager::Instance();
  // An elimination race has no finish line, so a new lap is shown without comparing it with
  // race.circleCount.
  if (race.gameLevelModel == GameLevelModel::Weedout) return Service<RaceFeedback>().ShowCircleCount(lap);
  if (lap <= race.circleCount) Service<RaceFeedback>().ShowCircleCount(lap);
  if (lap == race.circleCount - 1) PlayRaceSound(SoundName::LastLap);
}

float PlayerCarControl::GetPathPercent() const {
  const CarManager& race = *CarManager::Instance();
  if (race.gameLevelModel == GameLevelModel::Weedout) return -1;
  // The endless lap is measured alone: in lap 3 of a road 1000 long, start is 2000 and the finish
  // 3000, so a car at 2250 gets 0.25.
  const int lapsLeftOut = race.gameLevelModel == GameLevelModel::WuJing ? carMove->circleCount - 1 : 0;
  const float start = RoadPathManager::Instance()->pathLen * static_cast<float>(lapsLeftOut);
  // The car counts a new lap one step before the endless finish line moves on.
  if (race.totalPathLen <= start) return 0;
  return (carMove->moveLen - start) / (race.totalPathLen - start);
}

}  // namespace Marbeck::ScriptsGameScene
