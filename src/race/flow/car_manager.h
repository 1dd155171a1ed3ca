#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

class CarMove;

/// How a race is won; the race table stores the names.
enum class GameLevelModel { Rank, DualMeet, Weedout, LimitTime, WuJing };

/// Puts the cars on the grid, keeps the race clock, applies the mode's rules and keeps the field close together.
class CarManager : public Component, public Registered<CarManager> {
 public:
  /// Where the middle of a kart lies on its car object.
  static constexpr Vec3 carBackOffset{0, 0, -1.8f};

  void Describe(Fields& fields) override;

  /// Ties favour the player.
  int GetPlayerRank() const;
  /// The leader last.
  std::vector<CarMove*> GetCarMoveSortList() const;
  /// Up to `count` cars ahead of `car`, nearest first.
  std::vector<CarMove*> GetPreCarList(const CarMove& car, int count) const;
  /// Null when `car` races alone.
  CarMove* GetNearestCar(const CarMove& car) const;
  std::vector<CarMove*> GetOtherCars(const CarMove& car) const;

  void SetFinalRank();
  /// Grants more time and a free speed-up.
  void Reborn();

  /// The player first, then the opponents. Like `playerCarMove`, filled at the first frame.
  std::vector<Handle<CarMove>> carMoveList;
  Handle<CarMove> playerCarMove;
  GameLevelModel gameLevelModel = GameLevelModel::Rank;
  int circleCount = 1;
  int finalRank = 0;
  /// Unpaused seconds since the start.
  float playerUseTime = 0;
  /// The time limit, the next elimination or the endless lap's deadline.
  float totalUseTime = 0;
  /// The finish line, or the end of the endless lap.
  float totalPathLen = 0;
  int wujinCircleCount = 1;
  bool isStart = false;
  bool isFinish = false;

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override;
  void OnFixedStep() override;

  // car_manager_set_up.cpp
  bool ReadRaceSetUp();
  void PlacePlayer();
  void PlaceOpponents();
  CarMove& Enter(SceneObject& object, int carId, bool isPlayer);
  void SetUpMode();

  // car_manager_rules.cpp
  void ApplyModeRule();
  void RankFinishers(int worstWinningPlace);
  void WeedOutLastCar();
  void CheckTimeLimit();
  void CheckEndlessLap();
  void EndRace(bool isWin);
  void TimeOutIfLate();

  void ShowCarBehind() const;
  void BalanceSpeeds();

  /// Races with the cars, mode and level that the template names.
  bool isTest_ = false;
  /// Takes laps and time from the designer's table in the data folder.
  bool isTestSelfLocalLevelData_ = false;
  Handle<SceneObject> playerCarTrans_;
  std::vector<Handle<SceneObject>> opponentCarTrans_;
  int playerCarID_ = 0;
  std::vector<int> opponnetCarIDList_;
  int curLevel_ = 0;
  float aheadSpeedDownDis_ = 150;

  /// The cars that have neither finished nor been eliminated, in set-up order.
  std::vector<Handle<CarMove>> contenders_;
  float weedoutTime_ = 0;
  int changeSpeedCal_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene
