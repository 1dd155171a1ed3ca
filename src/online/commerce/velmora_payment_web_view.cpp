/*
 * Shows a checkout page and notices when the player leaves it. `Open` tries the host's web view
 * first and falls back to the system browser; the first reports its closing through a host
 * message, while a return from the second is inferred from the app losing and regaining focus.
 * Both ways end in `LeaveCheckout`, which ends the checkout session and raises the signal.
 */
#include "online/commerce/velmora_payment_web_view.h"

#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/online_settings.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/host/browser.h"
#include "platform/host/web_view.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr const char* ObjectName = "VelmoraPaymentWebView";

}  // namespace

VelmoraPaymentWebView& VelmoraPaymentWebView::Instance() {
  return Scene::GetOrCreatePersistent<VelmoraPaymentWebView>(ObjectName);
}

void VelmoraPaymentWebView::OnHostMessage(const std::string& name, const std::string& text) {
  if (name == "OnVelmoraPaymentWebViewClosed") OnVelmoraPaymentWebViewClosed(text);
}

bool VelmoraPaymentWebView::Open(const std::string& url) {
  if (url.empty()) return false;
  const auto problem = Service<WebView>().Show(url, ZephyrunPublicInfo::PaymentReturnUrl(), Name());
  if (!problem) {
    Log::Info("[VelmoraPayment] Opened checkout in Android WebView.");
    return true;
  }
  Log::Warning("[VelmoraPayment] Android WebView unavailable. {}", HideSecrets(*problem, VelmoraAuthSession::Token()));
  // Set before the browser opens, so that the loss of focus it causes is counted.
  waitingForExternalBrowserReturn = true;
  externalBrowserLostFocus = false;
  if (Service<Browser>().Open(url)) Log::Info("[VelmoraPayment] Opened checkout in external browser.");
  return true;
}

void VelmoraPaymentWebView::OnVelmoraPaymentWebViewClosed(const std::string& reason) {
  if (reason == "reopen") {
    Log::Info("[VelmoraPayment] Ignored internal WebView reopen notification.");
    return;
  }
  Log::Info("[VelmoraPayment] WebView closed. reason={}", reason);
  LeaveCheckout();
  if (reason == "payment_return") VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal();
}

void VelmoraPaymentWebView::OnAppFocus(bool focused) {
  if (!waitingForExternalBrowserReturn) return;
  // Gaining focus counts as a return only after a loss was seen; a gain without one leaves the
  // checkout open.
  if (!focused) {
    externalBrowserLostFocus = true;
  } else if (externalBrowserLostFocus) {
    Log::Info("[VelmoraPayment] Returned from external checkout.");
    LeaveCheckout();
  }
}

void VelmoraPaymentWebView::LeaveCheckout() {
  // Cleared first, so that later focus changes don't end the checkout again. The session ends
  // before the signal is raised, so listeners find it over.
  waitingForExternalBrowserReturn = false;
  externalBrowserLostFocus = false;
  VelmoraPaymentClient::EndCheckoutSession();
  returned_.Raise();
}

}  // namespace Marbeck::ScriptsPublic
