#pragma once

#include <string_view>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::Platform {
class Image;
}

namespace Marbeck::ScriptsUI {

/// The countdown that starts the race.
class GameSkillControl : public UIBoxBase, public Registered<GameSkillControl> {
 public:
  void Describe(Fields& fields) override;

  void Init() override { RegisterInstance(); }
  void Show() override;
  void Hide() override { HideAndReport(); }

 private:
  Routine IEDelayHide();
  void ShowStep(std::string_view step);

  Handle<Image> CountDownSprite;
  /// The number of steps, "go" included.
  int Duration = 4;
};

}  // namespace Marbeck::ScriptsUI
