/*
 * Plays through starting the game with a stored login, once accepted and once refused. Both tests
 * enter the lobby with a prepared save, change something outside the running game and restart.
 * What the lobby then shows proves which balance and progress were taken over.
 */
#include "online/account/velmora_auth_session.h"
#include "online/commerce/purchase_redirector.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "tests/play/play_test.h"

namespace Marbeck {
namespace {

using AccountFlow = PlayTest;

TEST_F(AccountFlow, AStoredSessionLeadsStraightToTheLobbyWithTheWalletsBalance) {
  EnterLobby(R"({"Item":{"Coin":4321}})");
  PurchaseRedirector::OpenCashPurchase("coins_600", "test");
  ASSERT_TRUE(driver->WaitUntil([this] { return !driver->Urls().empty(); }, kPatienceSeconds));
  // Posting to the address that the purchase opened stands in for paying there. The jewels do not
  // appear in the running game; the balance is picked up after the restart.
  Service<Http>().SendBlocking({.method = "POST", .url = driver->Urls().front()});
  EXPECT_EQ(Count(ItemType::Jewel), 0);

  Restart();
  ASSERT_TRUE(driver->WaitUntil([] { return Count(ItemType::Jewel) == 600; }, kPatienceSeconds));
  EXPECT_FALSE(driver->IsLoading());
  EXPECT_FALSE(CanTap("LoginButton"));
  EXPECT_EQ(Count(ItemType::Coin), 4321);
}

TEST_F(AccountFlow, ARejectedSessionLeadsToTheLoginBoxAndLosesNothing) {
  EnterLobby(R"({"Item":{"Coin":4321}})");
  // This change is made before the session is spoiled, so the 5000 expected at the end tells the
  // newest progress from the 4321 the test began with.
  Player().SetItemNum(ItemType::Coin, 5000);
  VelmoraAuthSession::SaveLogin(kAccount, "expired", "1");

  Restart();
  Until(AccountLogin);
  EXPECT_FALSE(VelmoraAuthSession::HasStoredSession());
  // Back does not dismiss the login box, but brings up this message.
  driver->Back();
  EXPECT_TRUE(Shows("Login is required to enter the game."));

  Tap("EmailInput");
  for (const char* text : {kAccount, kPassword}) {
    driver->Type(text);
    // Enter after the account moves on to the password, and Enter after the password submits the
    // form.
    for (const KeyAction action : {KeyAction::Down, KeyAction::Up}) Service<Input>().key.Raise(Key::Enter, action);
  }
  ASSERT_TRUE(driver->WaitUntil(VelmoraAuthSession::HasStoredSession, kPatienceSeconds));
  ReturnToLobby();
  EXPECT_EQ(Count(ItemType::Coin), 5000);
}

}  // namespace
}  // namespace Marbeck
