/*
 * Places a car's hero and mecha models on their mounts, then animates and fades them. Mount has to
 * run before Play, because it stores on the car the two animators that Play looks up. It also ties
 * each wheel to the car whose speed and steering turn it. What is found for a car is kept in its
 * CarMove, not here.
 */
#include "race_ui/models/hero_models.h"

#include "data/game_gui.h"
#include "platform/render/model.h"
#include "race/cars/car_move.h"
#include "race/props/prop_control.h"
#include "race_ui/models/player_wheels_rotation.h"
#include "ui/models/animator_manager.h"
#include "ui/models/mecha_animator_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kPlayerDetail = 0.6f;
constexpr float kOpponentDetail = 0.35f;
constexpr float kFineModelDistance = 60;

/// The models are made for close-ups in the lobby; five of them have to fit into a race's frame.
void Simplify(const SceneObject& mount, float detail) {
  for (Model* model : mount.AllInChildren<Model>()) {
    model->detail = detail;
    // Models without this tag keep the draw distance they came with.
    if (model->Object().Tag() == "Fine") model->drawDistance = kFineModelDistance;
  }
}

}  // namespace

void HeroModels::Mount(CarMove& car, SceneObject& heroMount, SceneObject& mechaMount) {
  const GameGUI& templates = GameGUI::Instance();
  screens.ShowScreen(templates.character[car.HeroIndex()], &heroMount);
  screens.ShowScreen(templates.characterBig[car.HeroIndex()], &mechaMount);
  car.animManager = heroMount.GetInChildren<AnimatorManager>();
  car.mechaAnimManager = mechaMount.GetInChildren<MechaAnimatorManager>();
  // The mecha's animator isn't started here: Play does that at MechaOpen, just before Open.
  if (car.animManager) car.animManager->Init();
  for (PlayerWheelsRotation* wheel : heroMount.AllInChildren<PlayerWheelsRotation>()) wheel->runCar = &car;
  const float detail = car.isPlayer ? kPlayerDetail : kOpponentDetail;
  Simplify(heroMount, detail);
  Simplify(mechaMount, detail);
}

void HeroModels::Play(CarMove& car, HeroMotion motion) {
  AnimatorManager* hero = car.animManager;
  MechaAnimatorManager* mecha = car.mechaAnimManager;
  // With either animator missing, even a motion that needs only the other one is dropped.
  if (!hero || !mecha) return;
  switch (motion) {
    case HeroMotion::Setting:
      return hero->Setting();
    case HeroMotion::SpeedUp:
      return hero->SpeedUp();
    case HeroMotion::SpeedUpBack:
      return hero->SpeedUpBack();
    case HeroMotion::Win:
      return hero->Win();
    case HeroMotion::Fail:
      return hero->Fail();
    case HeroMotion::MechaOpen:
      mecha->Init();
      return mecha->Open();
    case HeroMotion::MechaAttack:
      return mecha->Attack();
  }
}

void HeroModels::SetOpacity(CarMove& car, float alpha) {
  // The alpha is overwritten, not scaled, so a part that was half transparent ends up like the
  // rest.
  for (Model* model : car.propCon->carTrans->AllInChildren<Model>()) model->material.color.a = alpha;
}

}  // namespace Marbeck::ScriptsGameScene
