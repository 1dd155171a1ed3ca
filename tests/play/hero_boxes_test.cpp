/*
 * Buys, summons and upgrades heroes through the lobby's boxes, then compares the owned models, the
 * balances and the texts on screen. A model id holds the hero in its hundreds and the level in the
 * rest, so 102 is hero 1 at level 2 and 130 is hero 1 fully upgraded. Coins are compared right
 * after a purchase, whereas jewels pass through a wallet that answers later, so the tests wait for
 * an exact jewel balance before they look at the heroes.
 */
#include "data/tables/model_data.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/text/numbers.h"
#include "platform/ui/image.h"
#include "tests/play/play_test.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;

class HeroBoxes : public PlayTest {
 protected:
  static MainInterfaceControllor& Lobby() { return *MainInterfaceControllor::Instance(); }
  static CharacterDetailControllor& Detail() { return *CharacterDetailControllor::Instance(); }
  // The price belongs to the level that is reached, not to the one that is left: going from 101 to
  // 102 costs PriceOf(102).
  static int PriceOf(int modelId) { return ModelData::Instance().GetUpgradeCost(modelId); }

  // Waits for exactly this count, so a double charge or a missing one runs into the time limit and
  // abandons the test.
  void WaitForJewels(int count) {
    if (!driver->WaitUntil([=] { return Count(ItemType::Jewel) == count; }, kPatienceSeconds))
      Abandon("Wrong balance.");
  }
  // Gives each top-up of a test a number of its own: "1", then "2".
  int fills_ = 0;
  // Adds to the balance rather than setting it, and returns once the wallet has credited the
  // jewels.
  void FillWallet(int count) {
    const int before = Count(ItemType::Jewel);
    VelmoraWalletItem::AddJewel(count, "TEST", std::to_string(++fills_));
    WaitForJewels(before + count);
  }
  // Needs an owned hero on show. For a hero who isn't owned, the same button starts the purchase
  // instead.
  void OpenDetail() {
    Tap("ZaohuanButton");
    Until(CharacterDetail);
  }
};

TEST_F(HeroBoxes, UpgradeCostsTheNextLevelsPriceAndShowsInTheValues) {
  EnterLobby(R"({"Item": {"Coin": 520}, "ModelState": "101|204", "SelectedModel": 204})");
  Tap("LeftButton");
  OpenDetail();
  EXPECT_FALSE(Service<LobbyView>().AreHeroesShown());
  // The reference is kept across the upgrade, so the growth is measured on the same bar.
  const Image& bar = Detail().Part<Image>("RunSpeed/Bar/CurLevel");
  const float before = bar.fillAmount;

  Tap("BuyButton");
  // The new id takes the old one's place in the list, and the selection moves from 204 to the
  // upgraded hero.
  EXPECT_THAT(Player().GetModelState(), ElementsAre(102, 204));
  EXPECT_EQ(Player().GetSelectedModel(), 102);
  EXPECT_EQ(Count(ItemType::Coin), 520 - PriceOf(102));
  EXPECT_GT(bar.fillAmount, before);
  const ModelData& heroes = ModelData::Instance();
  EXPECT_TRUE(Shows(FormatFloat(heroes.GetRunSpeed(102)) + "->" + FormatFloat(heroes.GetRunSpeed(103))));

  Tap("LeftButton");
  EXPECT_TRUE(Shows("Refit"));
  EXPECT_FALSE(CanTap("OneKeyToFullButton"));
  Tap("BackButton");
  Until(MainInterface);
  // Turning left in the detail has moved the lobby's carousel too. Left of hero 1 comes hero 5,
  // and level 00 in the id marks him as not owned.
  EXPECT_EQ(Lobby().ShownId(), 500);
  EXPECT_TRUE(Service<LobbyView>().AreHeroesShown());
}

TEST_F(HeroBoxes, ShortOfCoinsTheGiftCanBeBoughtAndTheUpgradeFollows) {
  EnterLobby(R"({"Item": {"Coin": 0}})");
  FillWallet(5000);
  OpenDetail();
  Tap("BuyButton");
  Until(GiftPackage);
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101));

  // The gift now lies on top, so this is its own button. Buying it must also complete the upgrade
  // that ran short, without another tap.
  Tap("BuyButton");
  Until(MainInterface);
  EXPECT_TRUE(driver->WaitUntil([this] { return Shows("Jorvel Lv.2"); }, kPatienceSeconds));
  EXPECT_TRUE(Service<LobbyView>().AreHeroesShown());
}

TEST_F(HeroBoxes, InARaceTheDetailKeepsToItsHeroAndStaysUnderTheGift) {
  EnterLobby(R"({"Item": {"Coin": 0}})");
  StartRace(5);
  ShowModule(CharacterDetail);
  Until(CharacterDetail);
  // The race already has its hero, so neither the arrow nor the swipe area may lead to another
  // one.
  EXPECT_FALSE(CanTap("RightButton"));
  EXPECT_FALSE(CanTap("SlideArea"));
  Tap("BuyButton");
  Until(GiftPackage);
  Tap("CloseButton");
  Until(CharacterDetail);
  Tap("BackButton");
  Until(GamePlayerUI);
}

TEST_F(HeroBoxes, JewelsBuyTheHeroThatWasPaidForWhateverHappensMeanwhile) {
  EnterLobby();
  FillWallet(PriceOf(501) + PriceOf(401));
  Tap("LeftButton");
  // Calling the handlers directly puts both clicks and the turn ahead of the wallet's answer. One
  // price must be charged, for hero 5, who was on show at the click. A second charge or a summon
  // of the hero turned to would upset the balance or the list.
  Lobby().ZaohuanOnClick();
  Lobby().ZaohuanOnClick();
  Lobby().TurnToRight();
  WaitForJewels(PriceOf(401));
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101, 501));

  // The index counts from 0, so 3 is hero 4. The lobby is reloaded while the spend is under way,
  // and the summon must still arrive.
  Lobby().SetModelIndex(3);
  Lobby().ZaohuanOnClick();
  LoadingPage::Instance()->LoadLobby();
  WaitForJewels(0);
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101, 501, 401));
}

TEST_F(HeroBoxes, ASpendThatTheWalletRefusesBuysNothing) {
  EnterLobby();
  // Raises the player's count without telling the wallet. The game believes that the price can be
  // paid, and the refusal comes from the wallet.
  Player().SetItemNum(ItemType::Jewel, PriceOf(501));
  Tap("LeftButton");
  Tap("ZaohuanButton");
  Wait(2);
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101));
  TakeErrors();
}

TEST_F(HeroBoxes, BothStartsOfferTheSummonOfAHeroWhoIsNotOwned) {
  // Level 8 opens the endless run. Below it, ClassicGameButton would lead to the lock tip instead
  // of the summon.
  EnterLobby(R"({"Item": {"Coin": 30000}, "CurrentChallengeLevel": 8})");
  Tap("RightButton");
  Tap("ClassicGameButton");
  Until(ZerandorZhaohuan);
  Tap("CloseButton");
  Tap("LevelGameButton");
  Until(ZerandorZhaohuan);
  EXPECT_TRUE(Shows("Call Sumira"));

  const int coins = Count(ItemType::Coin);
  Tap("BuyButton");
  Until(MainInterface);
  EXPECT_EQ(Count(ItemType::Coin), coins - PriceOf(201));
  EXPECT_TRUE(Shows("Sumira Lv.1"));
  EXPECT_TRUE(Service<LobbyView>().AreHeroesShown());
}

TEST_F(HeroBoxes, FullUpgradeCostsTheRemainingLevelsInJewels) {
  EnterLobby(R"({"ModelState": "127", "SelectedModel": 127})");
  // From level 27 to 30 three levels remain. The first attempt is made one jewel short and has to
  // end in the gift, the second with the exact price, which leaves 0.
  const int price = PriceOf(128) + PriceOf(129) + PriceOf(130);
  FillWallet(price - 1);
  const auto askForIt = [&] {
    OpenDetail();
    Tap("OneKeyToFullButton");
    Until(OneKeyToFullLevel);
    EXPECT_TRUE(Shows(FormatGrouped(price) + " Diamonds"));
    Tap("BuyButton");
  };
  askForIt();
  Until(GiftPackage);
  Tap("CloseButton");
  Until(MainInterface);
  EXPECT_TRUE(Service<LobbyView>().AreHeroesShown());

  FillWallet(1);
  askForIt();
  WaitForJewels(0);
  Until(CharacterDetail);
  EXPECT_THAT(Player().GetModelState(), ElementsAre(130));
  EXPECT_TRUE(Player().GetOneKeyToFullLevelGetedState());
  EXPECT_TRUE(Detail().modelListContainer->ActiveInHierarchy());
  EXPECT_FALSE(CanTap("BuyButton"));
  // At the top level there is no next value, so the arrow between two values must be gone.
  EXPECT_FALSE(Shows("->"));
}

}  // namespace
}  // namespace Marbeck
