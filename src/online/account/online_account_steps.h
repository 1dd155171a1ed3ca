#pragma once

#include "ui/links/account_steps.h"

namespace Marbeck::ScriptsPublic {

/// The way from the loading page into the lobby: the session check or a login, then the synchronisation.
class OnlineAccountSteps : public AccountSteps {
 public:
  void LoadUISceneComplete(LoadingPage& page) override;

  bool HasStoredSession() override;
  void RefreshWalletBalanceToLocal() override;
  bool IsCheckoutActive() override;

  UIBoxBase* CreateLoginBox(SceneObject* parent) override;
  void SetLoginSucceeded(UIBoxBase& loginBox, std::function<void()> action) override;
};

}  // namespace Marbeck::ScriptsPublic
