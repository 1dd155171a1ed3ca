/*
 * Moves two kinds of bomb in fixed steps and settles their blasts. The mine climbs above its
 * owner, then drops onto the road ahead of it, while the flying bomb interpolates between two
 * fixed points. Both end in Explode, which collects the cars in range, strikes traffic, passes the
 * hit to each racing car's propCon and recycles the bomb last. Launch sets the flight state anew,
 * since the objects are pooled.
 */
#include "race/weapons/bombs.h"

#include "platform/core/time.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/race_time.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_camera.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kEffectRadius = 20;

constexpr float kMineUpSpeed = 100;
constexpr float kMineClimbPerStep = kMineUpSpeed * Time::kFixedStep;
constexpr float kMineCeiling = 50;
constexpr float kMineHiddenMetres = 15;
constexpr float kMineLead = 50;
constexpr float kMineBlastHeight = 1.5f;
constexpr float kMineJoltLead = 45;
constexpr float kMineJoltDistance = 50;

constexpr float kFlyTime = 1;
constexpr float kFlyBlastHeight = 0.3f;

}  // namespace

void MineBehaviour::Launch(float xOffset) {
  xOffset_ = xOffset;
  isFlyingUp_ = true;
  // The ceiling is relative to the launch height: a mine launched at 3 turns round at 53.
  maxHeight_ = Object().Position().y + kMineCeiling;
}

void MineBehaviour::OnFixedStep() {
  if (IsRacePaused()) return;
  if (isFlyingUp_) {
    Follow(0, kMineClimbPerStep);
    isFlyingUp_ = Object().Position().y < maxHeight_;
    return;
  }
  const Vec3 roadPoint = Follow(kMineLead, -kMineClimbPerStep);
  // The fall ends at the height of the road ahead, not at the launch height, so slopes count. The
  // last step may dip below the surface, which is why the blast is placed at roadPoint.
  if (Object().Position().y <= roadPoint.y) Explode(roadPoint);
}

Vec3 MineBehaviour::Follow(float lead, float climb) {
  const Vec3 roadPoint = RoadPathManager::Instance()->GetPointByLen(Owner().carMove->moveLen + lead, xOffset_);
  const float height = Object().Position().y + climb;
  Object().SetPosition({roadPoint.x, height, roadPoint.z});
  // The models are hidden in the top 15 of the climb, on the way up and down. Launched at 0, they
  // vanish from height 35 on, which covers the jump from above the owner to 50 ahead of it.
  for (SceneObject* child : Object().Children()) child->SetActive(height < maxHeight_ - kMineHiddenMetres);
  return roadPoint;
}

void MineBehaviour::Explode(Vec3 roadPoint) {
  Service<RaceEffects>().PlayEffect(SceneEffect::BombBlast, roadPoint + kUp * kMineBlastHeight, nullptr);
  Service<RaceEffects>().BaozhaFx(roadPoint);
  const float playerLead = CarManager::Instance()->playerCarMove->moveLen - Owner().carMove->moveLen;
  const bool isNearOwner = glm::distance(Object().Position(), Owner().Object().Position()) < kMineJoltDistance;
  // The camera jolts only if the player is level with the owner or less than 45 ahead: a lead of
  // 10 passes, -1 does not. The owner itself has a lead of 0 when it is the player.
  if (playerLead >= 0 && playerLead < kMineJoltLead && isNearOwner) Service<RaceCamera>().Jolt();

  // The owner is not skipped here, so it is hit like the others if it is within the radius.
  for (CarMove* car : CarsWithin(kEffectRadius)) {
    if (car->IsTraffic()) {
      Strike(*car);
    } else {
      car->propCon->MineHit();
      Owner().ReportHit(PropType::Mine);
    }
  }
  Owner().PlayOwnSound(SoundName::MissileExplode);
  Recycle();
}

void FlyBmobBehaviour::Launch(Vec3 startPos, Vec3 endPos) {
  startPos_ = startPos;
  endPos_ = endPos;
  flownSeconds_ = 0;
  Object().SetPosition(startPos);
  Object().LookAt(endPos);
}

void FlyBmobBehaviour::OnFixedStep() {
  flownSeconds_ += Time::kFixedStep;
  // The fraction is time flown over kFlyTime, so after 0.5 seconds the bomb is halfway, whatever
  // the distance.
  Object().SetPosition(Lerp(startPos_, endPos_, flownSeconds_ / kFlyTime));
  if (flownSeconds_ >= kFlyTime) Explode();
}

void FlyBmobBehaviour::Explode() {
  Service<RaceEffects>().PlayEffect(SceneEffect::BombBlast, endPos_ + kUp * kFlyBlastHeight, nullptr);
  PlayRaceSound(SoundName::MissileExplode);
  for (CarMove* car : CarsWithin(kEffectRadius)) {
    // This comes before the traffic test, so traffic that is not running is spared as well.
    if (!car->isRunning || IsOwner(*car)) continue;
    if (car->IsTraffic()) {
      Strike(*car);
    } else {
      car->propCon->FlyBombHit();
    }
  }
  Recycle();
}

}  // namespace Marbeck::ScriptsGameScene
