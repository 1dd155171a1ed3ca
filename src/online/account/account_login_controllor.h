#pragma once

#include <functional>
#include <string>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::Platform {
class Button;
class InputField;
class Text;
}  // namespace Marbeck::Platform

namespace Marbeck::ScriptsPublic {
class VelmoraAuthClient;
}

namespace Marbeck::ScriptsUIScene {

/// The form for logging in and registering, which nothing but a successful login closes.
class AccountLoginControllor : public UIBoxBase {
 public:
  /// Builds the box, hidden.
  static AccountLoginControllor* CreateRuntime(SceneObject* parent);

  void Describe(Fields& fields) override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  void OnLoginClick();
  void OnRegisterClick();

  /// Runs after each successful login.
  std::function<void()> loginSucceeded;

 private:
  void ShowLoginMode() { SetMode(/*registering=*/false); }
  void ShowRegisterMode();
  void SetMode(bool registering);
  void SetBusy(bool value, const std::string& message = {});
  std::string TypedAccount() const;
  bool ValidateInput(const std::string& account, const std::string& password);
  Routine IELogin(std::string account, std::string password);
  Routine IERegister(std::string account, std::string password);
  void BringToFront();
  void FinishLogin();

  Handle<InputField> accountInput;
  Handle<InputField> passwordInput;
  Handle<Text> titleText;
  Handle<Text> statusText;
  Handle<Button> loginButton;
  Handle<Button> registerButton;
  Handle<Button> backToLoginButton;
  Handle<VelmoraAuthClient> authClient;
  bool registerMode = false;
  bool busy = false;
};

}  // namespace Marbeck::ScriptsUIScene
