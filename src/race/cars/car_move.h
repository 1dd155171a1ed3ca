#pragma once

#include <string_view>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class BoxCollider;
}

namespace Marbeck::ScriptsPublic {
class AnimatorManager;
class MechaAnimatorManager;
}  // namespace Marbeck::ScriptsPublic

namespace Marbeck::ScriptsGameScene {

class PropControl;
class RoadPathManager;

enum class CarType { PlayerCar, OpponentCar, NormalCar };

/// One car's motion along the road: its speed, its lane, its bumps with other cars and its reactions to hits.
class CarMove : public Component {
 public:
  static constexpr float minXOffset = -18;
  static constexpr float maxXOffset = 18;

  /// The car that a collider belongs to, or null.
  static CarMove* Of(const BoxCollider& collider);

  void Describe(Fields& fields) override;

  /// Takes the top speed and acceleration of a hero model.
  void SetDataById(int id);
  /// Puts the car at `startPosLen` and `xOffset`, and lets it drive.
  void StartRun();
  /// Works out the speed cap from the props in effect.
  float SetMaxSpeed();
  /// Starts a lane change. A locked one is a shove, which no other change can interrupt.
  void ChangeOffsetTo(float target, bool isLock);
  bool IsInvincible() const;
  bool IsTraffic() const { return carType == CarType::NormalCar; }
  /// The hero's place, from 0, in a table with one entry for each hero type.
  int HeroIndex() const;

  /// Throws a traffic car off the road.
  void ExplodeCar();
  /// Flips the car over on the spot; then, for `stunAfterFlip` seconds, it stays stunned.
  void CarExplode(float stunAfterFlip = 0);
  void CarSlip();
  void CarLighting(float time);
  void CarVertigo(float time);

  int carId = 0;
  bool isPlayer = false;
  CarType carType = CarType::NormalCar;
  /// Null on a traffic car.
  Handle<PropControl> propCon;
  /// Null until the hero and its mecha are mounted, and so in a race that nobody watches.
  Handle<AnimatorManager> animManager;
  Handle<MechaAnimatorManager> mechaAnimManager;

  float startPosLen = 0;
  /// Metres driven, and metres left of the centre line.
  float moveLen = 0;
  float xOffset = 0;
  /// The lap that the car is on, from 1.
  int circleCount = 0;
  bool isFinish = false;
  float runningTime = 0;
  /// From the centre line at the car to the centre line 25 m on.
  Vec3 curCenterMoveDir = kZero;

  /// Metres a second; `acceleration` is added once a step.
  float speed = 1;
  float acceleration = 0.1f;
  float maxSpeed = 30;
  float origMaxSpeed = 30;

  bool isTurnLeft = false;
  bool isTurnRight = false;
  /// The front wheels' angle in degrees, positive to the right.
  float yMaxRotate = 0;
  bool isChangeXOffset = false;

  bool isRunning = false;
  bool isCarExplode = false;
  bool isSliping = false;
  bool isLighting = false;

 private:
  /// The lane change in progress.
  struct LaneChange {
    float targetOffset = 0;
    float targetOffsetEnd = 0;
    float changeSpeed = 0;
    bool isLockChange = false;
    bool isChangeSpeedUp = false;
    bool isLefting = false;
  };

  void OnCreated() override;
  void OnFixedStep() override;

  void Steer();
  void Accelerate();
  void Move();
  void TurnBody(Vec3 carMoveDir);
  void ChangeLane();
  void ShowDrift();
  void HideDrift();

  // car_contact.cpp
  void OnTouch(BoxCollider& collider);
  void BlowAway(CarMove& traffic);
  void Push(CarMove& other);
  void SideStep(const CarMove& other);
  void ShowBump(Vec3 offset);

  // car_reactions.cpp
  void Halt(Routine reaction, std::string_view name);
  Routine IECheckExplodeCarEnd();
  Routine IECarExplode(float stunAfterFlip);
  Routine IECarSlip();
  Routine IECarVertigo(float vertigoTime);

  Handle<RoadPathManager> roadPath_;
  Vec3 prePos_ = kZero;
  LaneChange change_;
  /// The body's yaw into a lane change, and how fast it grows, in degrees.
  float changeAngle_ = 0;
  float turnSpeed_ = 20;
  bool isDriftShown_ = false;
};

}  // namespace Marbeck::ScriptsGameScene
