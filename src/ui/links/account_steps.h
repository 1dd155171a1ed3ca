#pragma once

#include <functional>

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

class LoadingPage;
class UIBoxBase;

/// What the app shell needs of the online account. Unconnected, the lobby opens without one.
class AccountSteps {
 public:
  virtual ~AccountSteps() = default;

  /// The lobby's boxes exist. Checks the stored session or asks for a login, synchronises the profile, and ends with
  /// the page's `EnterUISceneMainInterface`.
  virtual void LoadUISceneComplete(LoadingPage& page);

  virtual bool HasStoredSession() { return false; }
  /// Starts reading the wallet's balance into the profile.
  virtual void RefreshWalletBalanceToLocal() {}
  virtual bool IsCheckoutActive() { return false; }

  /// Builds the login box, hidden and ready to be shown.
  virtual UIBoxBase* CreateLoginBox(SceneObject* /*parent*/) { return nullptr; }
  virtual void SetLoginSucceeded(UIBoxBase& /*loginBox*/, std::function<void()> /*action*/) {}
};

}  // namespace Marbeck::ScriptsUI
