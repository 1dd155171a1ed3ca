/*
 * Drives the account login box through its own buttons and fields against the test back end. Click
 * raises a button and plays frames until it can be used again, so the status line it returns is
 * the final one. The register button works in two steps: the first click only opens the
 * registration form, the next one sends it.
 */
#include "online/account/account_login_controllor.h"
#include "online/components.h"
#include "platform/core/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/online/online_test.h"
#include "ui/components.h"

namespace Marbeck {
namespace {

class LoginBox : public OnlineTest {
 protected:
  void SetUp() override {
    RegisterUIComponents(Service<ComponentRegistry>());
    RegisterOnlineComponents(Service<ComponentRegistry>());
    box = AccountLoginControllor::CreateRuntime(nullptr);
    ASSERT_TRUE(box);
    box->loginSucceeded = [this] { ++logins; };
    box->Show();
  }

  void Fill(const char* account, const char* password) {
    box->Part<InputField>("EmailInput").SetValue(account);
    box->Part<InputField>("PasswordInput").SetValue(password);
  }

  /// Returns the status line once the request, if any, has ended.
  std::string Click(const char* name) {
    EXPECT_TRUE(box->Part(name).ActiveInHierarchy()) << name;
    Button& button = box->Part<Button>(name);
    button.onClick.Raise();
    // A button whose click sent nothing is interactable already, so no frame is played for it.
    PlayUntil([&] { return button.Interactable(); });
    return Label("Status");
  }

  std::string Label(const char* name) { return box->Part<Text>(name).text; }
  bool IsShown() { return box->Object().ActiveSelf(); }

  AccountLoginControllor* box = nullptr;
  int logins = 0;
};

TEST_F(LoginBox, LeadsFromRegistrationToTheAccountsProfile) {
  Fill("Ann@example.com", kPassword);
  EXPECT_EQ(Click("RegisterButton"), "Register with email and password.");
  EXPECT_THAT(line.Requests(kRegisterRoute), testing::IsEmpty());
  EXPECT_EQ(Click("RegisterButton"), "Registration successful. Please log in.");
  // The successful registration has cleared the password field, so this click sends no login.
  EXPECT_EQ(Click("LoginButton"), "Please enter your password.");

  Fill("Ann@example.com", kPassword);
  box->OnLoginClick();
  EXPECT_EQ(Label("Status"), "Logging in...");
  // Clicked while the first login is still running; a single request must result.
  Click("LoginButton");
  EXPECT_EQ(line.Requests(kLoginRoute).size(), 1u);
  EXPECT_EQ(logins, 1);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(box->Part<InputField>("EmailInput").Value(), "Ann@example.com");
  EXPECT_EQ(box->Part<InputField>("PasswordInput").Value(), "");
  // The session holds the address in lower case, while the field keeps it as typed.
  EXPECT_EQ(VelmoraAuthSession::Account(), "ann@example.com");
  EXPECT_EQ(Profile().GetDataFileName(), "PlayerData_ann_example_com");
}

TEST_F(LoginBox, StaysOpenAndSaysWhy) {
  LogIn();
  EXPECT_EQ(Click("LoginButton"), "Please enter your email.");
  Fill("ann", "x");
  EXPECT_EQ(Click("LoginButton"), "Please enter a valid email.");

  Fill(kAnn, "wrong");
  Click("RegisterButton");
  EXPECT_EQ(Click("RegisterButton"), "Account already exists. Please log in.");
  // A refused registration leaves the session stored by LogIn; a refused login clears it.
  EXPECT_TRUE(VelmoraAuthSession::HasStoredSession());
  EXPECT_EQ(Click("LoginButton"), "Email or password is incorrect.");
  EXPECT_FALSE(VelmoraAuthSession::HasStoredSession());

  Click("RegisterButton");
  EXPECT_EQ(Label("Title"), "Create Account");
  EXPECT_EQ(Label("RegisterButton/Text"), "Create");
  box->Back();
  EXPECT_EQ(Label("Title"), "Account Login");
  // The login form has nothing to go back to: the box stays open and says that login is required.
  box->Back();
  EXPECT_EQ(Label("Status"), "Login is required to enter the game.");
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(logins, 0);
}

}  // namespace
}  // namespace Marbeck
