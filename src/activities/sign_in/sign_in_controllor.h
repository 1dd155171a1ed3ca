#pragma once

#include "activities/sign_in/sign_in_streak.h"
#include "platform/core/service.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// The seven-day sign-in: today's card, tomorrow's, and the button that takes today's.
class SignInControllor : public LobbyPopupBox, public Registered<SignInControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  /// The reward box was confirmed.
  void SetSignIn() const;

 private:
  void ApplyDayRule();
  void InitData() const;
  void ShowWhatIsTaken() const;
  void SignInOnClick();

  DateTime nowTime;
  SignInStreak streak_;
};

}  // namespace Marbeck::ScriptsUIScene
