/*
 * Tests the settings box, changes of account and the exit box from the player's side. Each test
 * changes something, then restarts, logs in again or presses on, and checks what has lasted.
 * Amounts such as 4321 are distinctive, so that finding one on the screen tells whose progress is
 * loaded.
 */
#include <filesystem>

#include "online/account/velmora_auth_session.h"
#include "tests/play/play_test.h"
#include "tools/driver/samples.h"
#include "ui/audio/audio_manger.h"
#include "ui/links/lobby_view.h"

namespace Marbeck {
namespace {

constexpr const char* kSecondAccount = "copilot@example.com";

using SettingsBox = PlayTest;

TEST_F(SettingsBox, VolumesChangeAtOnceAndLast) {
  EnterLobby();
  Tap("SettingButton");
  Until(Setting);
  // A tap lands in the middle of the bar, hence about 0.5. The drag goes 300 to the left, far
  // enough to bring the sound to exactly 0.
  Tap("MusicValueBar");
  const Vec2 sound = Driver::Locate("SoundValueBar").value();
  driver->Drag(sound, sound - Vec2(300, 0));
  EXPECT_NEAR(AudioManger::Instance().MusicVolume(), 0.5, 0.02);
  EXPECT_EQ(AudioManger::Instance().SoundVolume(), 0);

  Tap("PrivacyButton");
  Tap("TermsButton");
  EXPECT_THAT(driver->Urls(), testing::ElementsAre(testing::EndsWith("/privacy"), testing::EndsWith("/terms")));

  Restart();
  ReturnToLobby();
  EXPECT_NEAR(AudioManger::Instance().MusicVolume(), 0.5, 0.02);
  EXPECT_EQ(AudioManger::Instance().SoundVolume(), 0);
}

TEST_F(SettingsBox, ASecondAccountSeesOnlyItsOwnProgress) {
  EnterLobby(R"({"Item":{"Coin":4321,"Strength":4},"CurrentChallengeLevel":12,"ModelState":"107|201"})");
  GiveJewels(765);
  LogOut();
  EXPECT_FALSE(VelmoraAuthSession::HasStoredSession());

  Register(kSecondAccount);
  // The first account's save is still on the device, so the new one must show starting values and
  // the tutorial, not 4321 or 765.
  LogIn(kSecondAccount);
  Until(UIGuide);
  EXPECT_TRUE(Shows("500") && Shows("Jorvel Lv.1"));
  EXPECT_FALSE(Shows("4321") || Shows("765"));
  EXPECT_EQ(Count(ItemType::Strength), 10);
  EXPECT_TRUE(Service<LobbyView>().AreHeroesShown());
  Tap("GuideButton");
  PlayOn([] { return GuideStep() == UIGuideType::LevelInfoGuide; }, 10);
  EXPECT_TRUE(Shows("Race 1"));

  SkipTutorial();
  // The restart comes back to the lobby without a login, so the second account's session is kept.
  // LogIn without an argument then returns to the first account, whose coins, diamonds, stamina
  // and level must be untouched.
  Restart();
  ReturnToLobby();
  LogOut();
  LogIn();
  ReturnToLobby();
  EXPECT_TRUE(Shows("4321") && Shows("765"));
  EXPECT_EQ(Count(ItemType::Strength), 4);
  Tap("LevelGameButton");
  PlayOn([this] { return CanTap("StartButton"); }, 10);
  EXPECT_TRUE(Shows("Race 12"));
}

TEST_F(SettingsBox, TheLastChangeBeforeALogoutReachesTheCloud) {
  EnterLobby();
  Tap("SettingButton");
  Until(Setting);
  Wait(5);
  const std::filesystem::path saveFile = folder.Path() / Player().GetDataFileName();
  // Changed right before the logout, so the logout itself must see to it that the amount is sent.
  Player().SetItemNum(ItemType::Coin, 8642);
  Tap("LogoutButton");
  Until(AccountLogin);

  // The local save must exist and is deleted, which leaves the cloud as the one place 8642 can
  // come from.
  ASSERT_TRUE(std::filesystem::remove(saveFile));
  LogIn();
  ReturnToLobby();
  EXPECT_EQ(Count(ItemType::Coin), 8642);
}

TEST_F(SettingsBox, TheExitBoxQuitsOnlyWhenConfirmed) {
  driver->SendHostMessage("SetChannelType", "1");
  EnterLobby();
  driver->Back();
  // Cancelling must leave the game running and the box ready to open again.
  Tap("CancelButton");
  Until(MainInterface);
  EXPECT_FALSE(driver->GetRuntime().IsQuitRequested());
  driver->Back();
  Tap("SureButton");
  EXPECT_TRUE(driver->GetRuntime().IsQuitRequested());
}

}  // namespace
}  // namespace Marbeck
