#include "online/account/online_account_steps.h"

#include "data/profile/player_data.h"
#include "online/account/account_login_controllor.h"
#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_session.h"
#include "online/cloud/velmora_user_data_client.h"
#include "online/commerce/velmora_payment_client.h"
#include "platform/core/log.h"
#include "ui/shell/loading_page.h"

namespace Marbeck::ScriptsPublic {
namespace {

Routine IESyncAndEnter(Handle<LoadingPage> page) {
  PlayerData::Instance().SwitchToCurrentAuthAccount();
  co_await VelmoraUserDataClient::GetOrCreate().SyncServerFirst();
  page->EnterUISceneMainInterface();
}

// The page is inactive while the login box shows, so the routine needs another component to run on.
void EnterUISceneMainInterfaceAfterLogin(Handle<LoadingPage> page) {
  VelmoraUserDataClient::GetOrCreate().StartRoutine(IESyncAndEnter(page));
}

void ShowAccountLogin(Handle<LoadingPage> page) {
  page->ShowAccountLogin([page] { EnterUISceneMainInterfaceAfterLogin(page); });
}

VelmoraAuthClient& EnsureAuthClient(LoadingPage& page) {
  return page.Object().GetOrAdd<VelmoraAuthClient>();
}

Routine IEValidateAuthSession(Handle<LoadingPage> page) {
  const VelmoraAuthResult check =
      co_await EnsureAuthClient(*page).ValidateToken(VelmoraAuthSession::Account(), VelmoraAuthSession::Token());
  if (check.Success) {
    Log::Info("[VelmoraAuth] Stored token is valid. Syncing user data.");
    co_await IESyncAndEnter(page);
  } else {
    Log::Info("[VelmoraAuth] Stored token is invalid. Showing account login.");
    VelmoraAuthSession::Clear();
    ShowAccountLogin(page);
  }
}

}  // namespace

void OnlineAccountSteps::LoadUISceneComplete(LoadingPage& page) {
  if (HasStoredSession()) {
    Log::Info("[VelmoraAuth] Stored token found. Validating before entering UI.");
    page.StartRoutine(IEValidateAuthSession(page));
  } else {
    Log::Info("[VelmoraAuth] No stored token. Showing account login.");
    ShowAccountLogin(page);
  }
}

bool OnlineAccountSteps::HasStoredSession() {
  return VelmoraAuthSession::HasStoredSession();
}

void OnlineAccountSteps::RefreshWalletBalanceToLocal() {
  VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal();
}

bool OnlineAccountSteps::IsCheckoutActive() {
  return VelmoraPaymentClient::IsCheckoutActive();
}

UIBoxBase* OnlineAccountSteps::CreateLoginBox(SceneObject* parent) {
  return AccountLoginControllor::CreateRuntime(parent);
}

void OnlineAccountSteps::SetLoginSucceeded(UIBoxBase& loginBox, std::function<void()> action) {
  loginBox.Get<AccountLoginControllor>()->loginSucceeded = std::move(action);
}

}  // namespace Marbeck::ScriptsPublic
