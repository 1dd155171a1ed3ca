#pragma once

#include "data/namespaces.h"
#include "race/presenters/race_models.h"
#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsGameScene {

/// Shows each racing car as its hero in a kart, or as that hero's mecha.
class HeroModels : public RaceHeroes {
 public:
  void Mount(CarMove& car, SceneObject& heroMount, SceneObject& mechaMount) override;
  void Play(CarMove& car, HeroMotion motion) override;
  void SetOpacity(CarMove& car, float alpha) override;

  ScreenCloner screens;
};

}  // namespace Marbeck::ScriptsGameScene
