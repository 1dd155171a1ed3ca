/*
 * Steers the player's car by scoring the lanes ahead, and uses the held prop. In each running
 * frame Drive builds a fresh Lookout, which turns items, cars and peels into sights with a time,
 * an offset and a worth. BestLane picks the lane with the best sum, ReactTo delays that choice by
 * the reaction time, and Drive turns the remaining distance into a steering button. Only the past
 * choices and the prop timer last from frame to frame.
 */
#include "tools/autopilot/autopilot.h"

#include <vector>

#include "platform/core/object_pool.h"
#include "platform/core/time.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/race_time.h"
#include "race/items/create_prop_manager.h"
#include "race/items/li_bao_prop.h"
#include "race/items/pickups.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"
#include "race/weapons/hazards.h"

namespace Marbeck {
namespace {

constexpr float kSightMetres = 120;
constexpr float kCarLength = 6.5f;
constexpr float kPropReactionSeconds = 0.5f;

// How the kart answers the steering, as a player comes to feel it.
constexpr float kSidewaysSpeed = 18;
constexpr float kSteeringLagSeconds = 0.15f;
// Within this distance the steering is released, which keeps the car from swinging left and right
// about its lane.
constexpr float kCloseEnoughMetres = 0.9f;

constexpr int kOutermostLane = 16;
constexpr float kPickupReach = 3;
constexpr float kDangerReach = 5.5f;
// Small enough that any real sight outweighs it: ten metres sideways cost 0.1.
constexpr float kEffortPerMetre = 0.01f;

// What meeting each thing is worth, in small coins.
constexpr float kSmallCoinWorth = 1;
constexpr float kBigCoinWorth = 4;
constexpr float kBoxWorth = 10;
constexpr float kPadWorth = 12;
constexpr float kSmashWorth = 4;
constexpr float kCrashWorth = -14;

/// Something on the road ahead.
struct Sight {
  float secondsAway;
  // Measured like xOffset, growing to the left.
  float offset;
  float worth;
};

/// The road ahead of the player's car.
class Lookout {
 public:
  explicit Lookout(const CarMove& player) : player_(player) {
    for (const ItemContentStru& item : CreatePropManager::Instance()->SpawnedItems()) NoteItem(item);
    for (const CarMove* rival : CarManager::Instance()->GetOtherCars(player)) {
      if (rival->IsActive()) NoteCar(*rival, kCrashWorth);
    }
    for (const SceneObject* weapon : ObjectPool::Find("ItemPool")->Object().Children()) {
      if (weapon->ActiveSelf() && weapon->Get<BananaBehaviour>()) NotePeel(weapon->Position());
    }
  }

  float BestLane() const {
    // The present offset is the first candidate and a tie does not replace it, so on an empty road
    // the car stays where it is.
    float best = player_.xOffset;
    float bestScore = Score(best);
    for (int lane = -kOutermostLane; lane <= kOutermostLane; ++lane) {
      const float score = Score(static_cast<float>(lane));
      if (score <= bestScore) continue;
      best = static_cast<float>(lane);
      bestScore = score;
    }
    return best;
  }

 private:
  /// What making for `lane` would meet on the way, the sooner the weightier.
  float Score(float lane) const {
    float score = -kEffortPerMetre * std::abs(lane - player_.xOffset);
    for (const Sight& sight : sights_) {
      // How far the car can move sideways before it gets there: 18 * (1 - 0.15) = 15.3 metres for
      // a sight one second away, and nothing within the lag.
      const float reachable = kSidewaysSpeed * std::max(sight.secondsAway - kSteeringLagSeconds, 0.0f);
      const float passingAt = player_.xOffset + std::clamp(lane - player_.xOffset, -reachable, reachable);
      const float miss = std::abs(passingAt - sight.offset) / (sight.worth > 0 ? kPickupReach : kDangerReach);
      // A pass at the very edge of reach still counts for three quarters. A crash 0.3 seconds
      // away, met head on, adds -14 / 0.8 = -17.5.
      if (miss < 1) score += sight.worth * (1 - miss / 4) / (0.5f + sight.secondsAway);
    }
    return score;
  }

  void NoteItem(const ItemContentStru& item) {
    // Cars skip this test because NoteCar measures the gap from the car's own moveLen.
    if (!item.isCar && !IsInSight(item.pathZ - player_.moveLen)) return;
    const SceneObject& object = *item.selfTrans;
    if (!object.ActiveInHierarchy()) return;
    if (item.isCar) {
      const CarMove& traffic = *object.Get<CarMove>();
      if (traffic.isRunning) NoteCar(traffic, player_.IsInvincible() ? kSmashWorth : kCrashWorth);
    } else if (object.Child(0)->ActiveSelf()) {
      NoteStill(item.pathZ - player_.moveLen, item.pos.x, WorthOf(object));
    }
  }

  float WorthOf(const SceneObject& item) const {
    if (const auto* coin = item.Get<CoinProp>()) {
      return coin->coinType == CoinProp::CoinType::Big ? kBigCoinWorth : kSmallCoinWorth;
    }
    if (item.Get<ColorEggProp>()) return kBigCoinWorth;
    // A box is worth nothing while a prop is held, and NoteStill drops whatever is worth nothing.
    if (item.Get<RandomProp>()) return player_.propCon->curHavePropId == 0 ? kBoxWorth : 0;
    if (item.Get<SpeedUpProp>()) return kPadWorth;
    // The gift box would stop the race with an offer.
    return item.Get<LiBaoProp>() ? kCrashWorth : 0;
  }

  void NoteCar(const CarMove& car, float worth) {
    const float gap = car.moveLen - player_.moveLen;
    const float closingSpeed = player_.speed - car.speed;
    if (std::abs(gap) < kCarLength) {
      // Alongside: it stays in the way for as long as a swerve takes.
      sights_.push_back({2 * kSteeringLagSeconds, car.xOffset, std::min(worth, 0.0f)});
    } else if (IsInSight(gap) && closingSpeed > 0) {
      sights_.push_back({(gap - kCarLength) / closingSpeed, car.xOffset, worth});
    }
  }

  // A peel has only a world position, so the straight distance stands in for the length along the
  // road. The dot product drops peels behind the car, and the road's left direction at that point
  // gives the offset.
  void NotePeel(Vec3 peel) {
    const float distance = glm::distance(peel, player_.Object().Position());
    if (!IsInSight(distance) || glm::dot(peel - player_.Object().Position(), player_.curCenterMoveDir) < 0) return;
    const RoadPathManager& road = *RoadPathManager::Instance();
    const Vec3 center = road.GetPointByLen(player_.moveLen + distance, 0);
    const Vec3 left = road.GetPointByLen(player_.moveLen + distance, 1) - center;
    NoteStill(distance, glm::dot(peel - center, left), kCrashWorth);
  }

  void NoteStill(float distance, float offset, float worth) {
    // Using at least the normal top speed keeps the time finite at a standstill, so a slow car
    // still sees what lies ahead.
    if (worth != 0) sights_.push_back({distance / std::max(player_.speed, player_.origMaxSpeed), offset, worth});
  }

  static bool IsInSight(float distance) { return distance > 0 && distance < kSightMetres; }

  const CarMove& player_;
  std::vector<Sight> sights_;
};

}  // namespace

// Returns the newest choice that is at least reactionSeconds old, or the oldest one kept if none
// is. With 0.3 at time 1.0 and choices from 0.5, 0.6 and 0.8, it drops 0.5 and returns 0.6. With
// no delay the choice just added is returned.
float Autopilot::ReactTo(float bestLane) {
  choices_.push_back({Time::Now(), bestLane});
  while (choices_.size() > 1 && choices_[1].time <= Time::Now() - reactionSeconds) choices_.pop_front();
  return choices_.front().lane;
}

void Autopilot::Drive() {
  const CarManager* race = CarManager::Instance();
  if (!race || !race->isStart || IsRacePaused()) return;
  const CarMove& player = *race->playerCarMove;

  const float leftward = ReactTo(Lookout(player).BestLane()) - player.xOffset;
  if (std::abs(leftward) < kCloseEnoughMetres) {
    controls_.Steer(Steering::None);
  } else {
    controls_.Steer(leftward > 0 ? Steering::Left : Steering::Right);
  }

  const PropControl& props = *player.propCon;
  const bool canUseProp = props.curHavePropId != 0 && !props.isSpeedUp && !props.isShapeShift;
  // Any frame in which the prop cannot be used restarts the wait. Once the wait is over, the
  // request is repeated each frame until the prop's state changes.
  secondsHoldingProp_ = canUseProp ? secondsHoldingProp_ + Time::Delta() : 0;
  if (secondsHoldingProp_ >= kPropReactionSeconds) controls_.UseHeldProp();
}

}  // namespace Marbeck
