#include "online/account/account_login_controllor.h"

#include "data/profile/player_data.h"
#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_response_parser.h"
#include "online/account/velmora_auth_session.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/ui_manager.h"

namespace Marbeck::ScriptsUIScene {
namespace {

AccountLoginControllor* BuildRuntimeUi(SceneObject* parent) {
  return Templates::Instantiate<AccountLoginControllor>("UIScene/AccountLoginRuntime", parent);
}

}  // namespace

AccountLoginControllor* AccountLoginControllor::CreateRuntime(SceneObject* parent) {
  AccountLoginControllor* box = BuildRuntimeUi(parent);
  if (!box) return nullptr;
  box->Init();
  box->Object().SetActive(false);
  Log::Info("[VelmoraAuth] Runtime login UI created.");
  return box;
}

void AccountLoginControllor::Describe(Fields& fields) {
  fields.Required("accountInput", accountInput);
  fields.Required("passwordInput", passwordInput);
  fields.Required("titleText", titleText);
  fields.Required("statusText", statusText);
  fields.Required("loginButton", loginButton);
  fields.Required("registerButton", registerButton);
  fields.Required("backToLoginButton", backToLoginButton);
}

void AccountLoginControllor::Init() {
  UIBoxBase::Init();
  authClient = Object().GetOrAdd<VelmoraAuthClient>();
  const auto bind = [this](Signal<>& signal, std::function<void()> handler) {
    signal.Disconnect(this);
    signal.Connect(this, std::move(handler));
  };
  bind(loginButton->onClick, [this] { OnLoginClick(); });
  bind(registerButton->onClick, [this] { OnRegisterClick(); });
  bind(backToLoginButton->onClick, [this] { ShowLoginMode(); });
  bind(accountInput->onSubmit, [this] { passwordInput->Focus(); });
  bind(passwordInput->onSubmit, [this] { registerMode ? OnRegisterClick() : OnLoginClick(); });
  ShowLoginMode();
}

void AccountLoginControllor::Show() {
  UIBoxBase::Show();
  BringToFront();
  ShowLoginMode();
  statusText->text = "Please log in to enter the game.";
  Log::Info("[VelmoraAuth] Login UI shown.");
}

void AccountLoginControllor::Hide() {
  Service<LobbyView>().ShowHeroes();
  Object().SetActive(false);
}

void AccountLoginControllor::Back() {
  if (registerMode) {
    ShowLoginMode();
  } else {
    statusText->text = "Login is required to enter the game.";
  }
}

void AccountLoginControllor::OnLoginClick() {
  Log::Info("[VelmoraAuth] Login button clicked.");
  if (busy) return Log::Info("[VelmoraAuth] Login click ignored because request is busy.");
  if (!ValidateInput(TypedAccount(), passwordInput->Value())) return;
  Log::Info("[VelmoraAuth] Login input validated.");
  VelmoraAuthSession::Clear();
  StartRoutine(IELogin(TypedAccount(), passwordInput->Value()));
}

void AccountLoginControllor::OnRegisterClick() {
  Log::Info("[VelmoraAuth] Register button clicked. registerMode={}", FormatBool(registerMode));
  if (busy) return Log::Info("[VelmoraAuth] Register click ignored because request is busy.");
  if (!registerMode) return ShowRegisterMode();
  if (!ValidateInput(TypedAccount(), passwordInput->Value())) return;
  StartRoutine(IERegister(TypedAccount(), passwordInput->Value()));
}

void AccountLoginControllor::ShowRegisterMode() {
  SetMode(/*registering=*/true);
  statusText->text = "Register with email and password.";
}

void AccountLoginControllor::SetMode(bool registering) {
  registerMode = registering;
  titleText->text = registering ? "Create Account" : "Account Login";
  SetText("RegisterButton/Text", registering ? "Create" : "Register");
  loginButton->Object().SetActive(!registering);
  backToLoginButton->Object().SetActive(registering);
}

void AccountLoginControllor::SetBusy(bool value, const std::string& message) {
  busy = value;
  for (Button* button : {loginButton, registerButton, backToLoginButton}) button->SetInteractable(!busy);
  if (!message.empty()) statusText->text = message;
}

std::string AccountLoginControllor::TypedAccount() const {
  return std::string(Trim(accountInput->Value()));
}

bool AccountLoginControllor::ValidateInput(const std::string& account, const std::string& password) {
  const auto refuse = [this](const char* reason) {
    statusText->text = reason;
    return false;
  };
  if (account.empty()) return refuse("Please enter your email.");
  if (account.find('@') == std::string::npos) return refuse("Please enter a valid email.");
  if (password.empty()) return refuse("Please enter your password.");
  return true;
}

Routine AccountLoginControllor::IELogin(std::string account, std::string password) {
  SetBusy(true, "Logging in...");
  const VelmoraAuthResult result = co_await authClient->Login(account, password);
  SetBusy(false);
  if (result.Success) {
    Log::Info("[VelmoraAuth] Login succeeded.");
    const VelmoraAuthLoginResult& login = result.Login;
    VelmoraAuthSession::SaveLogin(login.Account.empty() ? account : login.Account, login.Token, login.UserId);
    FinishLogin();
  } else {
    VelmoraAuthSession::Clear();
    BringToFront();
    Log::Info("[VelmoraAuth] Login failed. code={}", result.ErrorCode);
    statusText->text = result.Message;
  }
}

Routine AccountLoginControllor::IERegister(std::string account, std::string password) {
  SetBusy(true, "Registering...");
  const VelmoraAuthResult result = co_await authClient->Register(account, password);
  SetBusy(false);
  if (result.Success) {
    Log::Info("[VelmoraAuth] Registration succeeded.");
    passwordInput->SetValue("");
  }
  if (result.Success || result.ErrorCode == VelmoraAuthResponseParser::kUserAlreadyExists) ShowLoginMode();
  statusText->text = result.Success ? "Registration successful. Please log in." : result.Message;
}

void AccountLoginControllor::BringToFront() {
  Service<LobbyView>().HideHeroes();
  Object().SetAsLastSibling();
}

void AccountLoginControllor::FinishLogin() {
  // The box comes back after a logout, when somebody else may be holding the device.
  passwordInput->SetValue("");
  PlayerData::Instance().SwitchToCurrentAuthAccount();
  if (UIManager* manager = UIManager::Instance()) {
    manager->HideModule(UISceneModuleType::AccountLogin);
  } else {
    Hide();
  }
  if (const auto action = loginSucceeded) action();
}

}  // namespace Marbeck::ScriptsUIScene
