#pragma once

#include <string>
#include <string_view>

#include "ui/boxes/screen_cloner.h"

namespace Marbeck::Platform {
class Camera;
}

namespace Marbeck::ScriptsGameScene {

class ShowLabel;

/// Sends picked-up coins flying to the HUD's counter, and slides labels across the screen.
class DropItemManage : public Component, public Registered<DropItemManage> {
 public:
  void Describe(Fields& fields) override;

  void DropCoin(Vec3 worldPos, int Count);
  void ShowCircleCount(int count);
  void ShowWeedOut(int playerID);
  void ShowGetColorEgg();

  /// Where a point of the track appears on the canvas.
  Vec3 GetUIPos(Vec3 worldPos) const;
  /// Puts a coin or label that has had its turn away, to be destroyed.
  void Recycle(SceneObject& item) const;

 private:
  void OnCreated() override { RegisterInstance(); }

  ShowLabel& NewLabel();

  Handle<SceneObject> uiCanva;
  Handle<Camera> uiCamera;
  Handle<Camera> mainCamera;
  Handle<SceneObject> dropItemPool;
  ScreenCloner screens_;
};

}  // namespace Marbeck::ScriptsGameScene
