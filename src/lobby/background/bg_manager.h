#pragma once

#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUI {

/// Puts the lobby's background behind the boxes.
class BGManager : public Component, public Registered<BGManager> {
 public:
  void Show() const;
  void Hide() const;

  ScreenCloner screens;

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override { InitBG(); }
  void InitBG();

  Handle<SceneObject> tranMainBg;
};

}  // namespace Marbeck::ScriptsUI
