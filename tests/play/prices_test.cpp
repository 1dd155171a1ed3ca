#include <regex>
#include <set>

#include "data/tools/file_tool.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/heroes/zerandor_zhaohuan_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "platform/core/enum_names.h"
#include "platform/text/json_tree.h"
#include "platform/text/numbers.h"
#include "platform/ui/text.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/offers/offer_document.h"
#include "tests/play/shop_test.h"
#include "tools/driver/samples.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

using ScriptsUI::CharacterDetailControllor;
using ScriptsUI::MainInterfaceControllor;
using ScriptsUI::ZerandorZhaohuanControllor;
using ScriptsUIScene::GiftPackageControllor;

/// A race against the clock, which offers a revive when the time is up.
constexpr int kRaceLevel = 7;
/// A hero one level short of the top, whose last level costs diamonds.
constexpr const char* kHeroes = R"({"ModelState":"129","SelectedModel":129,"ZeranBrotherState":false})";

/// One thing that a player pays for with coins or diamonds, and the box that sells it.
struct Purchase {
  const char* name;
  /// Brings the box up, in the lobby or in a race.
  std::function<void()> open;
  const char* button;
  /// What the button opens for a player with too few diamonds, in an edition; none where it doesn't cost diamonds or
  /// isn't sold.
  std::function<std::optional<UISceneModuleType>(PayVersionItemType)> shortOfDiamonds;
};

std::optional<UISceneModuleType> TheDiamondGift(PayVersionItemType) {
  return UISceneModuleType::GiftPackage;
}

std::optional<UISceneModuleType> NoDiamonds(PayVersionItemType) {
  return std::nullopt;
}

using enum PayVersionItemType;

/// The editions that switch the discount gift off, and the one that switches the full upgrade off.
constexpr PayVersionItemType kWithoutDiscountGift[] = {ShenHe, Mirtane, QuorvanShenHe};
constexpr PayVersionItemType kWithoutFullUpgrade[] = {Mirtane};

/// Where the edition switches the offer off, its button is grey.
std::optional<UISceneModuleType> UnlessIn(std::span<const PayVersionItemType> switchedOff, PayVersionItemType edition,
                                          UISceneModuleType module) {
  return std::ranges::count(switchedOff, edition) > 0 ? std::nullopt : std::optional(module);
}

void ShowGift(PayType offer) {
  GiftPackageControllor::Instance()->Show(offer);
}

void ShowBox(UISceneModuleType module) {
  ShowSample(module);
}

void Summon(int modelId) {
  ZerandorZhaohuanControllor::Instance()->InitData(modelId);
  ShowModule(UISceneModuleType::ZerandorZhaohuan);
}

void ShowHero(int index) {
  MainInterfaceControllor::Instance()->SetModelIndex(index);
}

void ShowHeroDetail() {
  CharacterDetailControllor::Instance()->SetModelIndex(0);
  ShowModule(UISceneModuleType::CharacterDetail);
}

void RunOutOfTime() {
  CarManager::Instance()->totalUseTime = CarManager::Instance()->playerUseTime;
}

const Purchase kLobbyPurchases[] = {
    {"stamina gift", [] { ShowGift(PayType::PowerGift); }, "BuyButton", TheDiamondGift},
    {"gold exchange", [] { ShowGift(PayType::CoinGift); }, "BuyButton", TheDiamondGift},
    {"thank-you gift", [] { ShowGift(PayType::MirtaneGift); }, "BuyButton", NoDiamonds},
    {"discount gift", [] { ShowBox(UISceneModuleType::DiscountGift); }, "BuyButton",
     [](PayVersionItemType edition) { return UnlessIn(kWithoutDiscountGift, edition, UISceneModuleType::Shop); }},
    {"hero summoned in the lobby", [] { ShowHero(4); }, "ZaohuanButton", TheDiamondGift},
    {"hero summoned for diamonds", [] { Summon(300); }, "BuyButton", TheDiamondGift},
    {"hero summoned for coins", [] { Summon(200); }, "BuyButton", NoDiamonds},
    {"full upgrade", [] { ShowBox(UISceneModuleType::OneKeyToFullLevel); }, "BuyButton",
     [](PayVersionItemType edition) { return UnlessIn(kWithoutFullUpgrade, edition, UISceneModuleType::GiftPackage); }},
    {"hero level", ShowHeroDetail, "BuyButton", TheDiamondGift},
    {"role pack", [] { ShowBox(UISceneModuleType::ZerandorFamily); }, "BuyButton", TheDiamondGift},
    {"stamina pack", [] { ShowBox(UISceneModuleType::Strength); }, "BuyButton", TheDiamondGift},
};

const Purchase kRacePurchases[] = {
    {"speed-up", [] {}, "SpeedUpButton", TheDiamondGift},
    {"fly bomb", [] {}, "FlyBombButton", TheDiamondGift},
    // Elsewhere shields come only in a pack that no edition sells.
    {"shield", [] {}, "ShieldButton",
     [](PayVersionItemType edition) {
       return edition == Telvoss ? std::optional(UISceneModuleType::GiftPackage) : std::nullopt;
     }},
    {"revive", RunOutOfTime, "RebornButton", TheDiamondGift},
};

/// Whether a text shows the number whole, as it is written or with its digits grouped.
bool Names(const std::vector<std::string>& texts, int number) {
  const std::regex whole(fmt::format("(^|[^0-9,.])({}|{})([^0-9,]|$)", number, FormatGrouped(number)));
  return std::ranges::any_of(texts, [&](const std::string& text) { return std::regex_search(text, whole); });
}

/// A text of one offer, or of each offer that has the text of now, as an earlier version shipped it.
struct EarlierText {
  const char* offer;
  const char* field;
  const char* now;
  const char* then;
};

constexpr EarlierText kStaminaAlsoComesBack{"PowerGift", "HintText1", nullptr,
                                            "Stamina also comes back by itself: 1 every 5 minutes"};
constexpr EarlierText kOrWait{"PowerGift", "HintText1", nullptr, "Or wait: 1 comes back every 5 minutes"};
constexpr EarlierText kOnceOnly{"DiscountGift", "HintText1", nullptr, "Once only, for $ diamonds"};
constexpr EarlierText kPricedInDollars[] = {
    {nullptr, "ButtonText", "Not on sale", "$￥"},
    {nullptr, "HintText1", "Only diamond packs are sold for money.\nLook for them in the Shop!",
     "One payment of $ USD"},
    {"MonthCardGift", "HintText1", nullptr, "$ USD a month"},
};

/// The shipped documents as they are and in each earlier shape, older and older, as a device may have stored them.
const std::vector<EarlierText> kEarlierTexts[] = {
    {},
    {kOrWait, kOnceOnly},
    {kOrWait, kOnceOnly, kPricedInDollars[0], kPricedInDollars[1], kPricedInDollars[2]},
    {kStaminaAlsoComesBack, kOnceOnly, kPricedInDollars[0], kPricedInDollars[1], kPricedInDollars[2]},
};

/// The edition's document in the shape that it had `age` versions ago.
Json EarlierCopy(PayVersionItemType edition, std::size_t age) {
  Json document = ScriptsData::OfferDocument::Shipped(edition);
  for (const EarlierText& text : kEarlierTexts[age]) {
    for (auto& [name, offer] : document.EditMembers()) {
      const bool isMeant = text.offer ? name == text.offer : offer.IsObject() && offer[text.field] == Json(text.now);
      if (isMeant) offer.Set(text.field, std::string(text.then));
    }
  }
  return document;
}

class Prices : public ShopTest {
 protected:
  /// Leaves the copy of an edition's document that a device which ran an older version keeps.
  static void StoreCopy(PayVersionItemType edition, std::size_t age) {
    FileTool::createORwriteFile(EnumName(edition), JsonTree::Write(EarlierCopy(edition, age)));
  }

  void SetEdition(PayVersionItemType edition) {
    driver->SendHostMessage("SetPayVersionType", std::to_string(static_cast<int>(edition)));
  }

  /// The labels of the box that is current.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const Text* label :
         BoxManager::Current()->BoxOf(CurrentModule())->Object().AllInChildren<Text>(Search::ActiveOnly)) {
      texts.push_back(label->text);
    }
    return texts;
  }

  /// Brings the box up, and says whether its button takes a tap: it is grey where the edition doesn't sell.
  bool OpenBox(const Purchase& purchase) {
    purchase.open();
    const bool isSold = driver->WaitUntil([&] { return CanTap(purchase.button); }, kGreyButtonSeconds);
    Wait(0.5);
    return isSold;
  }

  /// Buys with enough of both, and checks that each price taken was named before the tap.
  void PayNamedPrices(const Purchase& purchase, std::string_view edition) {
    if (!OpenBox(purchase)) {
      unsold.insert(fmt::format("{} {}", edition, purchase.name));
      return;
    }
    const std::vector<std::string> texts = BoxTexts();
    const int coins = Count(ItemType::Coin);
    const int diamonds = Count(ItemType::Jewel);
    Tap(purchase.button);
    Wait(1);
    for (const int spent : {coins - Count(ItemType::Coin), diamonds - Count(ItemType::Jewel)}) {
      if (spent <= 0) continue;
      ++timesPaid[purchase.name];
      EXPECT_TRUE(Names(texts, spent)) << purchase.name << " took " << spent << " and showed "
                                       << testing::PrintToString(texts);
    }
  }

  /// Closes the offer that a button in the race opened.
  void CloseOffer() {
    const UISceneModuleType offer = CurrentModule();
    if (offer != GiftPackage && offer != ProtectShield) return;
    driver->Back();
    if (!driver->WaitUntil([offer] { return CurrentModule() != offer; }, kPatienceSeconds)) Abandon("It stays open.");
  }
  /// Gives up, from the revive box or from the race.
  void LeaveRace() {
    if (CurrentModule() == GameReborn) {
      Tap("CancelButton");
    } else {
      Until(GamePlayerUI);
      Tap("PauseButton");
      Tap("BackButton");
    }
    ReturnToLobby();
  }

  /// Long enough for any box to come up.
  static constexpr double kGreyButtonSeconds = 3;

  std::map<std::string, int> timesPaid;
  std::set<std::string> unsold;
};

TEST_F(Prices, EveryBoxNamesThePriceThatItTakesInEveryEditionAndFromEveryStoredCopy) {
  EnterLobby(R"({"CurrentChallengeLevel":12})");
  for (std::size_t age = 0; age < std::size(kEarlierTexts); ++age) {
    // Enough of both for every copy, in an edition that shows the wallet as it is.
    SetEdition(LiBaoBai);
    Patch(R"({"Item":{"Coin":5000000}})");
    GiveJewels(2'000'000);
    for (const auto& edition : EnumMembers<PayVersionItemType>()) {
      StoreCopy(edition.value, age);
      SetEdition(edition.value);
      // The host may name the buttons in every edition but one.
      for (const char* buttonText : {"0", "Buy now"}) {
        driver->SendHostMessage("SetPayButtonText", buttonText);
        Patch(kHeroes);
        for (const Purchase& purchase : kLobbyPurchases) {
          SCOPED_TRACE(fmt::format("copy {} {} {} {}", age, edition.name, buttonText, purchase.name));
          PayNamedPrices(purchase, edition.name);
          ReturnToLobby();
        }
      }
      Patch(R"({"Item":{"SpeedUp":0,"FlyBomb":0,"ProtectShield":0},"FreeRebornTimes":100})");
      StartRace(kRaceLevel);
      for (const Purchase& purchase : kRacePurchases) {
        SCOPED_TRACE(fmt::format("copy {} {} {}", age, edition.name, purchase.name));
        PayNamedPrices(purchase, edition.name);
        CloseOffer();
      }
      LeaveRace();
    }
  }
  std::set<std::string> grey;
  for (const auto& edition : EnumMembers<PayVersionItemType>()) {
    grey.insert(fmt::format("{} thank-you gift", edition.name));
    if (edition.value != Telvoss) grey.insert(fmt::format("{} shield", edition.name));
  }
  for (const PayVersionItemType edition : kWithoutDiscountGift) {
    grey.insert(fmt::format("{} discount gift", EnumName(edition)));
  }
  grey.insert("Mirtane full upgrade");
  EXPECT_EQ(unsold, grey);
  for (const std::span<const Purchase> purchases :
       {std::span<const Purchase>(kLobbyPurchases), std::span<const Purchase>(kRacePurchases)}) {
    for (const Purchase& purchase : purchases) {
      EXPECT_EQ(timesPaid.contains(purchase.name), purchase.name != std::string_view("thank-you gift"))
          << purchase.name;
    }
  }
}

TEST_F(Prices, AWalletThatHoldsTooFewOffersWhatACountThatIsTooSmallOffers) {
  EnterLobby(R"({"CurrentChallengeLevel":12})");
  const auto buyShort = [this](const Purchase& purchase, UISceneModuleType offer) {
    // The profile holds only a copy of the wallet's balance, which an edition even tops up.
    Player().SetItemNum(ItemType::Jewel, 99999);
    OpenBox(purchase);
    Tap(purchase.button);
    Until(offer);
    if (offer == GiftPackage) EXPECT_TRUE(Shows("Get Diamonds"));
  };
  for (const auto& edition : EnumMembers<PayVersionItemType>()) {
    SetEdition(edition.value);
    Patch(kHeroes);
    for (const Purchase& purchase : kLobbyPurchases) {
      SCOPED_TRACE(fmt::format("{} {}", edition.name, purchase.name));
      if (const auto offer = purchase.shortOfDiamonds(edition.value)) buyShort(purchase, *offer);
      ReturnToLobby();
    }
    EXPECT_EQ(Player().GetModelState(), std::vector{129}) << edition.name;

    Patch(R"({"Item":{"SpeedUp":0,"FlyBomb":0,"ProtectShield":0},"FreeRebornTimes":100})");
    StartRace(kRaceLevel);
    for (const Purchase& purchase : kRacePurchases) {
      SCOPED_TRACE(fmt::format("{} {}", edition.name, purchase.name));
      const auto offer = purchase.shortOfDiamonds(edition.value);
      if (!offer) continue;
      buyShort(purchase, *offer);
      EXPECT_TRUE(GameData::Instance()->IsPause);
      CloseOffer();
    }
    LeaveRace();
  }
}

TEST_F(Prices, TheDiscountGiftSellsAsOftenAsItIsBoughtAndSaysSo) {
  EnterLobby(R"({"Item":{"Coin":0}})");
  GiveJewels(6000);
  for (const int coins : {500'000, 1'000'000}) {
    Open(DiscountGift);
    const std::vector<std::string> texts = BoxTexts();
    EXPECT_TRUE(Names(texts, 3000));
    EXPECT_FALSE(std::ranges::any_of(texts, [](const std::string& text) {
      return std::regex_search(text, std::regex("once|one time|limited to", std::regex::icase));
    })) << testing::PrintToString(texts);
    Tap("BuyButton");
    Until(MainInterface);
    EXPECT_EQ(Count(ItemType::Coin), coins);
  }
  EXPECT_EQ(Count(ItemType::Jewel), 0);
}

}  // namespace
}  // namespace Marbeck
