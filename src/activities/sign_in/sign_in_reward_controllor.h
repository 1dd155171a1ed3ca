#pragma once

#include "platform/core/service.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// Grants the rewards of a sign-in day and shows them. Only its button leaves it.
class SignInRewardControllor : public UIBoxBase, public Registered<SignInRewardControllor> {
 public:
  void Init() override;
  void Hide() override;

  void InitData(int day, std::string_view occasion) const;

 private:
  void GetOnClick();
};

}  // namespace Marbeck::ScriptsUIScene
