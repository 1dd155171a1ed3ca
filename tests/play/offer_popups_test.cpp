/*
 * Plays the shop's pop-up boxes in a running game and checks which box comes up, what it shows and
 * what a tap does to the balances. Each test first enters the lobby, mostly with a profile patched
 * to suit it, then sets the edition or the host's switches where they matter, opens a box and
 * follows the taps from module to module. Edition, switches and profile stay as they are set, so
 * the loops write them anew before the boxes that depend on them.
 */
#include "platform/core/enum_names.h"
#include "platform/text/date_time.h"
#include "platform/ui/text.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offers/pay_json_data.h"
#include "tests/play/shop_test.h"
#include "tools/driver/samples.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

using testing::UnorderedElementsAre;

class OfferPopups : public ShopTest {
 protected:
  void SetEdition(PayVersionItemType edition) {
    driver->SendHostMessage("SetPayVersionType", std::to_string(static_cast<int>(edition)));
  }

  /// Whether a tap changes what the player sees: the box, its texts or the browser.
  bool TapChangesWhatIsSeen(std::string_view button) {
    // The tuple holds values, not references, so the picture taken before the tap doesn't change
    // with the screen. The wait of a second below gives a box or an address time to appear.
    const auto seen = [this] { return std::tuple(CurrentModule(), driver->Texts(), driver->Urls()); };
    const auto before = seen();
    Tap(button);
    Wait(1);
    return seen() != before;
  }

  void TapGift(int times) {
    // Looked up once, so every tap lands on the same point, even if the box changes meanwhile. The
    // button has to be on screen when this is called.
    const Vec2 button = *Driver::Locate("TapButton");
    for (int i = 0; i < times; ++i) driver->Tap(button);
  }
};

TEST_F(OfferPopups, EveryOfferOpensAndClosesInEveryEditionAndMoneyAloneGrantsNothing) {
  EnterLobby();
  for (const auto& edition : EnumMembers<PayVersionItemType>()) {
    SetEdition(edition.value);
    // Read after the switch, because an edition can top up the balance that the profile shows.
    const std::vector<int> before = Balances();
    for (const char* buttonText : {"0", "Buy now"}) {
      driver->SendHostMessage("SetPayButtonText", buttonText);
      for (const auto module : {ThreeStar, FourStar, PassGift, NewPlayerGift, DoubleCoin, RemoveAds, MonthCardGift,
                                DiscountGift, ZerandorFamily, GiftPackage}) {
        SCOPED_TRACE(fmt::format("{} {} {}", edition.name, buttonText, EnumName(module)));
        Open(module);
        // What isn't sold is shown, with a grey button that names no price and takes no tap.
        const bool isSold = CanTap("BuyButton");
        EXPECT_EQ(PartOfBox("BuyButton/Label").Get<Text>()->text == "Not on sale", !isSold);
        // In `ShenHe` a sold month card shines and a sold starter pack doesn't; elsewhere every
        // sold offer here shines except `DoubleCoin`.
        const bool shines =
            isSold && module != DoubleCoin && (edition.value != PayVersionItemType::ShenHe || module == MonthCardGift);
        EXPECT_EQ(PartOfBox("UI_libao01_hg").ActiveSelf(), shines);
        if (isSold) {
          EXPECT_TRUE(TapChangesWhatIsSeen("BuyButton"));
          // A sold offer may have led to another box or to the browser, so the cancel button can't
          // be counted on here.
          ReturnToLobby();
          continue;
        }
        Tap("CancelButton");
        EXPECT_EQ(CurrentModule(), MainInterface);
      }
    }
    // By now ten boxes have been opened with each of two button texts, and none of those taps may
    // have moved a balance.
    EXPECT_EQ(Balances(), before);
  }
}

TEST_F(OfferPopups, TheRolePackAddsOnlyTheMissingHeroesAndOnlyOnce) {
  EnterLobby(R"({"ModelState":"103|307"})");
  // One diamond short of the price of 8000, so the tap leads to the diamond offer instead.
  GiveJewels(7999);
  Open(ZerandorFamily);
  Tap("BuyButton");
  Until(GiftPackage);
  EXPECT_TRUE(Shows("Get Diamonds"));
  ReturnToLobby();

  // Makes 16000 with the 7999 still held. The pack takes 8000 and leaves enough for another, so
  // the grey button at the end comes from owning the heroes, not from an empty wallet.
  GiveJewels(8001);
  Open(ZerandorFamily);
  Tap("BuyButton");
  Until(MainInterface);
  // 103 and 307 stand for their families, so neither 101 nor 301 is added; the other three
  // families get their first hero.
  EXPECT_THAT(Player().GetModelState(), UnorderedElementsAre(103, 201, 307, 401, 501));
  EXPECT_EQ(Count(ItemType::Jewel), 8000);

  Open(ZerandorFamily);
  EXPECT_TRUE(Shows("Owned"));
  EXPECT_FALSE(CanTap("BuyButton"));
}

TEST_F(OfferPopups, TheDiscountGiftComesBackFromTheShopAndLeadsOnOnlyWhenBought) {
  // Starting without coins makes the sum checked after the purchase exactly what the gift gave.
  EnterLobby(R"({"Item":{"Coin":0},"CurrentChallengeLevel":6,"MonthCardGiftState":true})");
  driver->SendHostMessage("SetOpenCommonGiftType", "true");
  driver->SendHostMessage("SetCTypeBagState", "true");
  ShowSample(LevelInfo);
  Until(MonthCardGiftReward);
  Tap("CloseButton");
  Until(DiscountGift);
  Tap("CloseButton");
  Until(LevelInfo);
  EXPECT_TRUE(CanTap("StartButton"));

  Open(DiscountGift);
  Tap("BuyButton");
  Until(Shop);
  EXPECT_FALSE(Shows("Mystery Gift"));
  // Handed over while the shop is open: closing it has to lead back to the gift, where the same
  // button now succeeds and uses up all 3000.
  GiveJewels(3000);
  Tap("CloseButton");
  Until(DiscountGift);
  Tap("BuyButton");
  Until(CommonGift);
  EXPECT_EQ(Count(ItemType::Coin), 500'000);
  EXPECT_EQ(Count(ItemType::Jewel), 0);
  EXPECT_FALSE(AutoGiftChecker::CTypeGiftBagEnabled());
}

/// The month card and, in `Mirtane`, the starter pack are sold for money alone, which buys only diamonds.
TEST_F(OfferPopups, TheLevelBoxOpensTheGiftsOfItsEditionOneAfterAnotherButNoneThatCantBeBought) {
  using enum PayVersionItemType;
  const std::pair<PayVersionItemType, std::vector<UISceneModuleType>> cases[] = {
      {LiBaoBai, {DiscountGift}},
      {LiBaoHei, {DiscountGift}},
      {QuorvanTuiGuang, {DiscountGift}},
      {Mirtane, {}},
      {ShenHe, {}},
      {QuorvanShenHe, {}},
      {Telvoss, {}},
  };
  EnterLobby(R"({"CurrentChallengeLevel":6,"IsShowedMonthCardGift":true})");
  PlatformSetting& host = PlatformSetting::GetOrCreate();
  for (const auto& [edition, gifts] : cases) {
    SCOPED_TRACE(EnumName(edition));
    SetEdition(edition);
    // Written in every pass, so each edition starts from the same switches whatever the pass
    // before left.
    host.platformType = PlatformItemType::LianTong;
    host.isCTypeBag = true;
    ShowSample(LevelInfo);
    // A fixed wait, since for an empty list there is no module to wait for: the level box must
    // simply still be current.
    Wait(1);
    for (const UISceneModuleType gift : gifts) {
      // Ends the test on a wrong box, as closing that one would make the later checks meaningless.
      ASSERT_EQ(CurrentModule(), gift);
      Tap("CloseButton");
    }
    EXPECT_EQ(CurrentModule(), LevelInfo);
    ReturnToLobby();
  }
}

TEST_F(OfferPopups, TheMonthCardClaimCanBeRetriedIsSentOnceAndOutlivesItsBox) {
  EnterLobby();
  Open(MonthCardGiftReward);
  Rigged() = {.path = kWalletChange, .answer = HttpResponse{.error = "unreachable"}};
  Tap("GetButton");
  Wait(1);
  EXPECT_FALSE(Player().GetMonthCardGiftRewardsState());

  // The answer is held back, so the second tap, the closing and the next box all happen while the
  // claim is under way. The new rig also starts its count of requests afresh, without the failed
  // attempt.
  Rigged() = {.path = kWalletChange, .holds = true};
  Tap("GetButton");
  Tap("GetButton");
  Tap("CloseButton");
  Open(Strength);
  Rigged().holds = false;
  Wait(1);
  EXPECT_EQ(Rigged().requests, 1);
  // A claim paid twice would show 800.
  EXPECT_EQ(Count(ItemType::Jewel), 400);
  EXPECT_TRUE(Player().GetMonthCardGiftRewardsState());
  EXPECT_EQ(Player().GetBuyMonthCardDate(), 6);
  // The late answer must pay without taking the player away from the box opened since.
  EXPECT_EQ(CurrentModule(), Strength);
}

TEST_F(OfferPopups, TheTapGameRunsOutUnlessElevenTapsHoldItAndIsWonByTheSeventySeventh) {
  EnterLobby(R"({"Item":{"Coin":0}})");
  Open(CommonGift);
  TapGift(10);
  // No edition sells the gift's pack for money, so no price line names it.
  EXPECT_TRUE(Shows("Once more"));
  EXPECT_FALSE(Shows("usd") || Shows("Champion Pack"));
  Wait(10);
  EXPECT_EQ(CurrentModule(), MainInterface);

  Open(CommonGift);
  TapGift(11);
  EXPECT_FALSE(Shows("And open a lot of game packs"));
  Wait(15);
  // 11 and 65 make 76 taps, one short of the win.
  TapGift(65);
  EXPECT_EQ(CurrentModule(), CommonGift);
  TapGift(1);
  Until(CommonGiftAward);
  EXPECT_TRUE(Player().GetCommonGiftIsBuy());

  // Both taps go to the place found before the first one, as a double tap would. The reward of
  // 1500 must come once.
  const Vec2 take = *Driver::Locate("GetButton");
  driver->Tap(take);
  driver->Tap(take);
  EXPECT_EQ(Count(ItemType::Coin), 1500);
  EXPECT_THAT(driver->Urls(), testing::IsEmpty());

  // A pack that is sold keeps its line.
  Patch(R"({"CommonGift":{"GiftType":"JewelGift","IsBuy":false}})");
  Open(CommonGift);
  TapGift(10);
  EXPECT_TRUE(Shows("5.99usdDiamond PackAnd open a lot of game packs"));
}

TEST_F(OfferPopups, EachScreenOpensItsFirstDueGift) {
  EnterLobby(R"({"CurrentChallengeLevel":20,"SignInTimes":1})");
  for (const PayType offer :
       {PayType::NewPlayerGift, PayType::MultiCoin, PayType::CharactersGift, PayType::MirtaneGift}) {
    PayJsonData::Instance().SetLevelLimitActiveState(offer, true);
    PayJsonData::Instance().SetParameterA(offer, 1);
    PayJsonData::Instance().SetUsePropsState(offer, true);  // or it couldn't be bought
  }
  // Reads the module straight after the entry is counted, then goes back, so that the next call
  // starts from the lobby again.
  const auto opened = [this](void (*enter)()) {
    enter();
    const UISceneModuleType module = CurrentModule();
    if (module != MainInterface) driver->Back();
    return module;
  };
  // The first entry to each screen is made without checking what it opens.
  opened(AutoGiftChecker::CountLevelSelectEntry);
  opened(AutoGiftChecker::CountMainInterfaceEntry);

  EXPECT_EQ(opened(AutoGiftChecker::CountLevelSelectEntry), NewPlayerGift);
  EXPECT_EQ(opened(AutoGiftChecker::CountMainInterfaceEntry), ZerandorFamily);
  Player().SetHuiKuiMiniGiftState(true);
  // One hero of each of the five families leaves the role pack nothing to add, so the lobby moves
  // on to its next gift.
  Player().SetModelState({101, 201, 301, 401, 501});
  EXPECT_EQ(opened(AutoGiftChecker::CountLevelSelectEntry), DoubleCoin);
  // Called without the helper, which would close the box before its text could be read.
  AutoGiftChecker::CountMainInterfaceEntry();
  Until(GiftPackage);
  EXPECT_TRUE(Shows("Thank-You Gift"));
}

TEST_F(OfferPopups, TheLobbysGiftOpensOnEntryRatherThanUnderTheLoadingPage) {
  EnterLobby(R"({"CurrentChallengeLevel":20})");
  Player().SetSignInTimes(1);
  Player().SetLastSignInDate(DateTime::Now().ToString());
  GlobalConst::Instance().IsSignIn = true;
  LoadingPage::Instance()->LoadLobby(MainInterface);
  Until(ZerandorFamily);
  // Counting once during loading and again on arrival would give 2.
  EXPECT_EQ(AutoGiftChecker::iEnterMainInterfaceTimes(), 1);

  Tap("CloseButton");
  Tap("LevelGameButton");
  Tap("BackButton");
  Wait(1);
  EXPECT_EQ(AutoGiftChecker::iEnterMainInterfaceTimes(), 2);
}

}  // namespace
}  // namespace Marbeck
