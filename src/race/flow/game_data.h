#pragma once

#include <utility>
#include <vector>

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsPublic {

/// A value that raises its event whenever it is set, even to what it was.
template <class T>
class Watched {
 public:
  Watched(Signal<T>& event, T value) : event_(event), value_(value) {}

  operator T() const { return value_; }
  Watched& operator=(T value) {
    value_ = value;
    event_.Raise(value);
    return *this;
  }
  Watched& operator+=(T amount) { return *this = value_ + amount; }

 private:
  Signal<T>& event_;
  T value_;
};

/// The state of one race: its counters, the pause flag, the outcome and the props' durations.
class GameData : public Component, public Registered<GameData> {
 public:
  void Init();

  int rank() const { return rank_; }
  /// Ignored once the race is won.
  void SetRank(int place);
  /// Counts coins picked up, times the multiplier.
  void CollectCoins(int coins) { curCoin += curMulti * coins; }

  Signal<bool> IsPauseChangeEvent;
  Signal<int> CoinChangeEvnet;
  Signal<int> CrashChangeEvent;
  Signal<int> ItemUseChangeEvent;
  Signal<int> BeHitChangeEvent;
  Signal<int> SpeedUpChangeEvent;
  Signal<int> CrashCarChangeEvent;
  Signal<int> RankChangeEvent;

  Watched<bool> IsPause{IsPauseChangeEvent, true};
  Watched<int> curCoin{CoinChangeEvnet, 0};
  Watched<int> crashCount{CrashChangeEvent, 0};
  Watched<int> itemUseCount{ItemUseChangeEvent, 0};
  Watched<int> beHitCount{BeHitChangeEvent, 0};
  Watched<int> speeedUpCount{SpeedUpChangeEvent, 0};
  Watched<int> crashCarCount{CrashCarChangeEvent, 0};
  int curEggCount = 0;

  bool IsWin = false;
  int StarCount = 0;
  std::vector<int> completeMissionIds;
  /// The fruit that this level drops, in the order in which it is granted and shown.
  std::vector<std::pair<ItemType, int>> RewardDic;

  int selectedModelId = 0;
  int selectedModelLevel = 0;
  int selectedModelType = 0;
  int curMulti = 1;
  /// The factor on the race's coins when they are credited.
  float AddCoinPecent = 0;

  // Seconds that each prop lasts.
  float SpeedUpTime = 0;
  float SpeedAddTime = 0;
  float ShieldTime = 0;
  float ShapeTime = 0;
  float MushroomTime = 0;
  float FireBallTime = 0;
  float GloveTime = 0;
  float CuttleFishTime = 0;

  // Seconds that each prop stuns.
  float MissileVertigoTime = 0;
  float MushroomVertigoTime = 0;
  float GlovesVertigoTime = 0;
  float LightingVertigoTime = 0;
  float SpeedUpLightingVertigoTime = 0;
  float TurtleShellVertigoTime = 0;
  float MineVertigoTime = 0;
  /// How long the player's missile leaves its victim stunned once it has flipped over: the hero's bonus.
  float PlayerMissileStunAfterFlip = 0;

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnDisabled() override;

  void DrawDropRewards();
  void ReadPropTimes();
  void ApplyHeroBonus();

  int rank_ = 1;
};

}  // namespace Marbeck::ScriptsPublic
