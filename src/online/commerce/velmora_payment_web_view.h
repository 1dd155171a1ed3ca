#pragma once

#include <string>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/host/host_messages.h"

namespace Marbeck::ScriptsPublic {

/// Shows a checkout page in the host's web view, or else in the system browser, and learns when the player is back.
class VelmoraPaymentWebView : public Component, public HostMessageReceiver {
 public:
  static VelmoraPaymentWebView& Instance();
  /// Raised when a checkout page was left, even if the checkout had already ended.
  static Signal<>& ExternalBrowserReturned() { return Instance().returned_; }

  /// False only for an empty address.
  bool Open(const std::string& url);
  void OnVelmoraPaymentWebViewClosed(const std::string& reason);
  void OnHostMessage(const std::string& name, const std::string& text) override;

 protected:
  void OnAppFocus(bool focused) override;

 private:
  void LeaveCheckout();

  Signal<> returned_;
  bool waitingForExternalBrowserReturn = false;
  bool externalBrowserLostFocus = false;
};

}  // namespace Marbeck::ScriptsPublic
