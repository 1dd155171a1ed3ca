#pragma once

#include "data/namespaces.h"
#include "data/tools/scene_singleton_base.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsPublic {

/// The app itself: it sets the screen up, saves when the app pauses or ends, and passes the back key on.
class PublicSceneObject : public SceneSingletonBase<PublicSceneObject> {
 public:
  static constexpr std::string_view kFullName = "Marbeck.ScriptsPublic.PublicSceneObject";

  void Init() override;
  void ClearAndroidBackKeyEvent() { AndroidBackKeyEvent.Clear(); }

  /// Raised once for each press of the back key while `IsReceiveAndroidBackKeyEvent` is set.
  Signal<> AndroidBackKeyEvent;
  bool IsReceiveAndroidBackKeyEvent = false;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnAppPause(bool paused) override;
  void OnBackKey();
};

}  // namespace Marbeck::ScriptsPublic
