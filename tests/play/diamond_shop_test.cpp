/*
 * Tests the stamina box, the gift offers and the diamond shop as one chain: a player short of
 * coins is led to an exchange, from there to the shop and its checkout, and back to the pack first
 * wanted. Wallet, catalog and payment answers are rigged to fail or to arrive late, and balances
 * are compared as coins, diamonds and stamina, in that order. The remaining tests cover what lies
 * beneath the boxes, such as the lobby's heroes and a paused race, as well as page turning and
 * custom amounts.
 */
#include "online/commerce/velmora_payment_web_view.h"
#include "platform/core/assets.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_space.h"
#include "race/flow/game_data.h"
#include "shop/gifts/gift_package_controllor.h"
#include "tests/play/shop_test.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fifty coins fall short of the cheapest pack, which costs 100.
constexpr const char* kPoorPlayer = R"({"Item":{"Coin":50,"Strength":10}})";

class DiamondShop : public ShopTest {
 protected:
  DiamondShop() {
    // Fixes the prices that the expected balances are worked out from: 2 stamina for 100 coins, 10
    // for 250 diamonds and 30 for 200,000 coins.
    Assets::Override("Data/StrengthData",
                     "Id,Count,CostCount,ItemType,TypeName\n"
                     "1,2,100,Coin,coin_icon\n2,10,250,Jewel,jewel_icon\n3,30,200000,Coin,coin_icon\n");
  }

  void OpenStaminaBox() {
    Tap("RuntimeStrength");
    Until(Strength);
  }

  void OpenShop() {
    Tap("RuntimeJewel");
    Until(Shop);
  }

  // Pack ids start at 1 and rows at 0, so pack 3 is the third row. Every row has its own
  // BuyButton, hence the tap by position within the row.
  void BuyStaminaPack(int id) {
    const SceneObject& row = *PartOfBox("ItemContainer").Child(id - 1);
    driver->Tap(CanvasToWindow(row.Find("BuyButton")->Position()));
  }

  // The custom item sits on the second page, so the page has to turn first.
  void OpenCustomRecharge() {
    OpenShop();
    Tap("NextCatalogPageButton");
    TapPart("ShopItemCustom/BuyButton");
  }

  void TypeAmount(std::string_view amount) {
    // Selecting everything makes the new amount replace the old one; otherwise "0.5" typed after
    // "0" would read "00.5".
    Service<Input>().key.Raise(Key::SelectAll, KeyAction::Down);
    driver->Type(amount);
  }
};

TEST_F(DiamondShop, ShortOfCoinsLeadsThroughTheExchangeAndTheCheckoutAndBack) {
  EnterLobby(kPoorPlayer);
  OpenStaminaBox();
  BuyStaminaPack(1);
  Until(GiftPackage);
  EXPECT_TRUE(Shows("600 Diamonds") && Shows("120,000 Gold") && Shows("1 Diamond = 200 Gold"));

  // Without the 600 diamonds, the first press only turns the offer into one for diamonds, and the
  // second opens the shop.
  Tap("BuyButton");
  EXPECT_TRUE(Shows("Get Diamonds") && Shows("View Shop") && !Shows("120,000 Gold"));
  Tap("BuyButton");
  Until(Shop);
  EXPECT_FALSE(Shows("more races"));
  TapPart("ShopItem3/BuyButton");
  Until(ShopSecondSure);
  EXPECT_TRUE(Shows("Get 1300"));
  // The confirmation is tapped twice, yet only one checkout address may be opened, and nothing is
  // credited before payment.
  Tap("BuyButton");
  Tap("BuyButton");
  EXPECT_THAT(Balances(), ElementsAre(50, 0, 10));

  PayCheckout();
  EXPECT_EQ(driver->Urls().size(), 1u);
  EXPECT_THAT(Balances(), ElementsAre(50, 1300, 10));
  Tap("CloseButton");
  Until(Shop);
  Tap("CloseButton");
  Until(MainInterface);

  OpenStaminaBox();
  BuyStaminaPack(1);
  Until(GiftPackage);
  Tap("BuyButton");
  Until(Strength);
  // The exchange also buys the pack that started it: 50 + 120,000 - 100 coins, 1300 - 600 diamonds
  // and 10 + 2 stamina.
  EXPECT_THAT(Balances(), ElementsAre(50 + 120'000 - 100, 700, 12));
  BuyStaminaPack(2);
  Wait(1);
  EXPECT_THAT(Balances(), ElementsAre(119'950, 450, 22));
}

TEST_F(DiamondShop, AnExchangeThatDoesNotCoverThePackLeavesItUnbought) {
  EnterLobby(kPoorPlayer);
  GiveJewels(600);
  OpenStaminaBox();
  BuyStaminaPack(3);
  Until(GiftPackage);
  Tap("BuyButton");
  Until(Strength);
  // The exchange itself goes through, but 120,050 coins don't reach the 200,000 that pack 3 costs,
  // so stamina stays at 10.
  EXPECT_THAT(Balances(), ElementsAre(120'050, 0, 10));
}

TEST_F(DiamondShop, ADoubleTapBuysOneStaminaPackAndALaterTapAnother) {
  EnterLobby(R"({"Item":{"Coin":1000,"Strength":10}})");
  GiveJewels(1000);
  OpenStaminaBox();
  struct Case {
    int pack;
    /// The coin pack is bought again while its icon still flies; the diamond pack once the wallet has answered.
    double pause;
    std::vector<int> afterDoubleTap;
    std::vector<int> afterLaterTap;
  };
  // The second case continues from the balances of the first, so their order matters: 1000 - 250
  // diamonds and 14 + 10 stamina give 750 and 24.
  for (const auto& [pack, pause, afterDoubleTap, afterLaterTap] :
       {Case{1, 0.3, {900, 1000, 12}, {800, 1000, 14}}, Case{2, 1, {800, 750, 24}, {800, 500, 34}}}) {
    SCOPED_TRACE(pack);
    BuyStaminaPack(pack);
    BuyStaminaPack(pack);
    Wait(pause);
    EXPECT_EQ(Balances(), afterDoubleTap);
    BuyStaminaPack(pack);
    Wait(1);
    EXPECT_EQ(Balances(), afterLaterTap);
  }
}

TEST_F(DiamondShop, AFailedSpendGivesNothingAndADoubleTapBuysOnce) {
  EnterLobby(kPoorPlayer);
  GiveJewels(2000);
  int retries = 0;
  GiftPackageControllor::Instance()->Show(PayType::PowerGift, [&] { ++retries; });
  // The wallet refuses the first spend, which must leave the gift open and every balance as it
  // was.
  Rigged() = {.path = kWalletChange, .answer = HttpResponse{.code = 500, .error = "HTTP 500"}};
  Tap("BuyButton");
  Wait(1);
  EXPECT_EQ(CurrentModule(), GiftPackage);
  EXPECT_THAT(Balances(), ElementsAre(50, 2000, 10));

  Rigged() = {.path = kWalletChange};
  // The position is taken once, so all three taps land on the same spot whatever the first one
  // does to the button. One request may result: 800 diamonds for 40 stamina.
  const Vec2 button = *Driver::Locate("BuyButton");
  for (int i = 0; i < 3; ++i) driver->Tap(button);
  Wait(1);
  EXPECT_EQ(Rigged().requests, 1);
  EXPECT_THAT(Balances(), ElementsAre(50, 1200, 50));
  EXPECT_EQ(retries, 1);
}

TEST_F(DiamondShop, ALateAnswerGrantsWhatWasPaidForAndLeavesTheNextOfferAlone) {
  EnterLobby(kPoorPlayer);
  GiveJewels(800);
  // The wallet's answer is held back until the paid gift is closed and another is open. The 40
  // stamina must still arrive, while the coin gift neither closes nor runs its callback.
  Rigged() = {.path = kWalletChange, .holds = true};
  Open(GiftPackage);
  Tap("BuyButton");
  Tap("CloseButton");
  bool retried = false;
  GiftPackageControllor::Instance()->Show(PayType::CoinGift, [&] { retried = true; });
  Rigged().holds = false;
  Wait(1);
  EXPECT_THAT(Balances(), ElementsAre(50, 0, 50));
  EXPECT_EQ(CurrentModule(), GiftPackage);
  EXPECT_FALSE(retried);
}

TEST_F(DiamondShop, TheLobbysHeroesComeBackWhicheverWayTheGiftIsLeft) {
  EnterLobby(kPoorPlayer);
  // With no diamonds, zero presses leave from the coin offer, one from the diamond offer and two
  // from the shop.
  for (int steps = 0; steps <= 2; ++steps) {
    GiftPackageControllor::Instance()->Show(PayType::CoinGift);
    for (int i = 0; i < steps; ++i) Tap("BuyButton");
    Until(steps < 2 ? GiftPackage : Shop);
    EXPECT_FALSE(Service<LobbyView>().AreHeroesShown()) << steps;
    driver->Back();
    Until(MainInterface);
    EXPECT_TRUE(Service<LobbyView>().AreHeroesShown()) << steps;
  }
}

TEST_F(DiamondShop, ARaceWaitsForTheGiftAndForTheShopThatItLeadsTo) {
  EnterLobby();
  StartRace(5);
  const auto isPaused = [this] { return driver->State()["race"]["paused"].AsBool(); };
  for (const bool visitsShop : {false, true}) {
    // The pause is set by hand before the gift is shown; closing the gift, or the shop it led to,
    // has to lift it.
    GameData::Instance()->IsPause = true;
    GiftPackageControllor::Instance()->Show(PayType::JewelGift);
    if (visitsShop) Tap("BuyButton");
    Until(visitsShop ? Shop : GiftPackage);
    EXPECT_TRUE(isPaused());
    Tap("CloseButton");
    Until(GamePlayerUI);
    EXPECT_FALSE(isPaused());
  }

  // Here the player had already paused, so closing the gift must return to the pause box with the
  // race still stopped.
  driver->Back();
  Until(GamePause);
  Open(GiftPackage);
  Tap("CloseButton");
  Until(GamePause);
  EXPECT_TRUE(isPaused());
}

TEST_F(DiamondShop, OnlyAGiftThatWaitsForItsCheckoutComesBackWithThePlayer) {
  EnterLobby();
  for (const bool wasClosed : {true, false}) {
    GiftPackageControllor::Instance()->Show(PayType::MirtaneGift);
    // No edition sells this gift for money, so its button is grey; the press stands in for a gift that is sold.
    GiftPackageControllor::Instance()->BuyOnClick();
    // The close button gives the gift up, whereas Hide leaves it waiting. Only the waiting one
    // reappears when the browser returns, with a button to cancel.
    wasClosed ? Tap("CloseButton") : GiftPackageControllor::Instance()->Hide();
    Until(MainInterface);
    VelmoraPaymentWebView::ExternalBrowserReturned().Raise();
    Wait(1);
    EXPECT_EQ(CurrentModule(), wasClosed ? MainInterface : GiftPackage);
    EXPECT_EQ(CanTap("CancelButton"), !wasClosed);
  }
}

TEST_F(DiamondShop, PagesTurnByTheArrowsOrNearThemButNotTwiceAtOnce) {
  EnterLobby();
  OpenShop();
  EXPECT_TRUE(Shows("1 / 2"));
  const Vec2 previous = CanvasToWindow({-92, -178});
  Tap("NextCatalogPageButton");
  // This tap follows the page turn at once and must be ignored. After 0.2 seconds, one that misses
  // the arrow by 40 and 24 units does turn the page.
  driver->Tap(previous);
  EXPECT_TRUE(Shows("2 / 2"));
  EXPECT_EQ(PartOfBox("ShopItem5").LocalPosition().x, -70);
  EXPECT_EQ(PartOfBox("ShopItemCustom").LocalPosition().x, 70);

  Wait(0.2);
  driver->Tap(previous + Vec2(40, 24));
  EXPECT_TRUE(Shows("1 / 2"));

  TapPart("ShopItem1/BuyButton");
  Until(ShopSecondSure);
  // The confirmation box covers the shop, so a tap where the next arrow lies must not turn the
  // page beneath it.
  driver->Tap(CanvasToWindow({92, -200}));
  driver->Back();
  EXPECT_TRUE(Shows("1 / 2"));
}

TEST_F(DiamondShop, ABadCatalogLeavesAShopThatClosesAndFillsLater) {
  EnterLobby();
  // No groups, products of the wrong type, a body that isn't JSON and no connection must each
  // leave a shop whose only button closes it.
  const HttpResponse answers[] = {{.code = 200, .body = R"({"product_groups":[]})"},
                                  {.code = 200, .body = R"({"product_groups":[{"products":7}]})"},
                                  {.code = 200, .body = "<html>"},
                                  {.error = "unreachable"}};
  for (const HttpResponse& answer : answers) {
    Rigged() = {.path = "/catalog", .answer = answer};
    OpenShop();
    EXPECT_EQ(Driver::Buttons().size(), 1u) << answer.body;
    Tap("CloseButton");
    Until(MainInterface);
  }
  // The shop opens before its catalog arrives and has to fill in once the answer is released.
  Rigged() = {.path = "/catalog", .holds = true};
  OpenShop();
  Rigged().holds = false;
  Wait(1);
  EXPECT_TRUE(Shows("5.99 USD") && !Shows("No diamond packs"));
}

TEST_F(DiamondShop, TheCustomRechargeChecksItsAmountShowsFailuresAndPays) {
  EnterLobby();
  OpenCustomRecharge();
  // The limits are probed from just outside, as with 500.01, and a huge amount counts as invalid
  // rather than too large. In binary floating point 4.35 * 100 falls just below 435, so cutting
  // off the fraction would show 434.
  const struct {
    const char* amount;
    const char* estimate;
    const char* status;
  } cases[] = {
      {"0", "0", "Please enter a valid USD amount."}, {"0.5", "0", "Minimum amount is 1 USD."},
      {"500.01", "0", "Maximum amount is 500 USD."},  {"30000000", "0", "Please enter a valid USD amount."},
      {"4.35", "435", "Rate: 1 USD = 100 coins"},
  };
  for (const auto& [amount, estimate, status] : cases) {
    TypeAmount(amount);
    EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"Estimated Diamonds: " + std::string(estimate), {status}}));
    // The std::string makes this compare text; two plain pointers would compare addresses.
    EXPECT_EQ(CanTap("PayButton"), estimate != std::string("0")) << amount;
  }

  // Holding the failure back makes the busy state visible. Once released, it must leave the form
  // open with its amount, so the next press can pay without typing again.
  Rigged() = {.path = "/client-create", .answer = HttpResponse{.error = "unreachable"}, .holds = true};
  Tap("PayButton");
  EXPECT_TRUE(Shows("Creating payment...") && !CanTap("PayButton"));
  Rigged().holds = false;
  Wait(1);
  EXPECT_TRUE(Shows("Custom Recharge") && !Shows("Creating payment..."));
  EXPECT_THAT(driver->Urls(), IsEmpty());

  Rigged() = {};
  Tap("PayButton");
  PayCheckout();
  EXPECT_EQ(Count(ItemType::Jewel), 435);
  EXPECT_FALSE(Shows("Custom Recharge"));
}

}  // namespace
}  // namespace Marbeck
