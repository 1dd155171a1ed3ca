#pragma once

#include "activities/centre/activity_controllor.h"

namespace Marbeck::ScriptsUIScene {

/// Three rewards along the distance of all endless runs together, to be claimed in order.
class GamePlayingActivity : public ActivityBox {
 public:
  GamePlayingActivity() : ActivityBox(UISceneModuleType::GamePlayingActivity, /*row=*/3) {}

 private:
  void Build() override;
  int ShowState() override;
  void ShowDistance() const;
  void SetGetBtn();
  void GetBtn();

  bool isCanClickGet = false;
};

}  // namespace Marbeck::ScriptsUIScene
