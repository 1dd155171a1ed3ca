/*
 * Checks how the offers' document is loaded, patched and read. RefreshJsonData takes the stored
 * copy named after the edition and fills its gaps from the shipped document, while UpdateJsonData
 * changes a stored copy that has to be loaded before it shows. PayJsonData then holds the result,
 * and LevelData, ShopData and CommerceRules answer from it. Most tests write JSON into the stored
 * copy and read it back through these classes, so what one getter returns depends on the last
 * load.
 */
#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "platform/core/enum_names.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/offer_document.h"
#include "shop/offers/offered_level_gifts.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class OfferConfiguration : public RuntimeTest {
 protected:
  // Replaces the whole stored copy of the LiBaoBai edition and loads it; keys that the JSON leaves
  // out are filled from the shipped document.
  void LoadLocalCopy(std::string_view json) {
    FileTool::createORwriteFile("LiBaoBai", json);
    offers.RefreshJsonData();
  }

  PayJsonData& offers = PayJsonData::Instance();
};

TEST_F(OfferConfiguration, TheLocalCopyWinsAndTheShippedDocumentFillsItsGaps) {
  // A copy is already stored before the test writes its own.
  EXPECT_THAT(DesCode::ReadFile("LiBaoBai").value(), HasSubstr(R"("Version":"LiBaoBai")"));
  LoadLocalCopy(R"({"PowerGift":{"Title":"Mine","ParameterA":"3","NowBuyOnClickArea":"260*90","UseProps":"maybe",)"
                R"("Hint1Color":"255|0|51|255","Content":"2*5|7*1"}})");
  EXPECT_EQ(offers.GetGiftTitle(PayType::PowerGift), "Mine");
  // Numbers may be stored as text. Below, "260*90" becomes a vector whose z is 1, "maybe" is no
  // boolean and reads as false, a colour channel is divided by 255 so that 51 gives 0.2, and
  // "2*5|7*1" splits into the types 2 and 7 with the counts 5 and 1.
  EXPECT_EQ(offers.GetParameterA("PowerGift"), 3);
  EXPECT_EQ(offers.GetNowBuyOnClickArea(PayType::PowerGift), Vec3(260, 90, 1));
  EXPECT_FALSE(offers.GetUsePropsState(PayType::PowerGift));
  EXPECT_EQ(offers.GetHintText1Color(PayType::PowerGift), Color(1, 0, 0.2f, 1));
  EXPECT_THAT(offers.GetGiftItemsTypeArr(PayType::PowerGift), ElementsAre(ItemType::Jewel, ItemType::SpeedUp));
  EXPECT_THAT(offers.GetGiftItemsCountsArr(PayType::PowerGift), ElementsAre(5, 1));

  // The copy has a PowerGift but no PropsCost in it, so gaps are filled key by key, not just offer
  // by offer.
  EXPECT_EQ(offers.GetPropsCostCount(PayType::PowerGift), 800);
  EXPECT_EQ(offers.GetGiftTitle(PayType::RemoveAds), "Remove Ads");
  EXPECT_TRUE(offers.GetIsJsonCtrlBt());
  // An unknown key reads as an empty string rather than null.
  EXPECT_EQ(offers.GetProperty(PayType::Shop, "Unheard"), Json(""));
}

TEST_F(OfferConfiguration, AnUnreadableCopyOrAnUnknownEditionFallsBackToTheShippedDocument) {
  LoadLocalCopy("rubbish");
  EXPECT_EQ(offers.GetGiftTitle(PayType::RemoveAds), "Remove Ads");

  // This is the name of the profile's own file, not of an edition. Taken at its word, SaveData
  // would write the offers over the player's profile.
  PlayerData::Instance().SetPayVersionType("PlayerData");
  offers.RefreshJsonData();
  offers.SaveData();
  EXPECT_EQ(offers.GetProperty("Version"), Json("LiBaoBai"));
  EXPECT_THAT(DesCode::ReadFile("PlayerData").value(), Not(HasSubstr("JsonCtrlBt")));
}

TEST_F(OfferConfiguration, OldDiamondPricesAndTextsAreMigratedOnce) {
  LoadLocalCopy(R"({"CharactersGift":{"PropsCost":"2*800","ButtonText":"800 Diamonds"},)"
                R"("PowerGift":{"PropsCost":"2*81","ButtonText":"80 Diamonds",)"
                R"("HintText1":"Or wait: 1 comes back every 5 minutes"},)"
                R"("DiscountGift":{"HintText1":"Once only, for $ diamonds"},)"
                R"("JewelGift":{"DesctText1":"Get 200","Content":"2*300"},"Jewel20Gift":{"Content":"2*50"}})");
  // Keys are migrated one by one. The price 2*800 becomes 2*8000 and its button text follows, but
  // 2*81 isn't an old price, so it stays together with its text, while the hint of that same offer
  // is still rewritten. Likewise the content 2*300 stays and 2*50 becomes 2*599.
  const std::string migrated =
      R"({"CharactersGift":{"PropsCost":"2*8000","ButtonText":"8000 Diamonds"},)"
      R"("PowerGift":{"PropsCost":"2*81","ButtonText":"80 Diamonds",)"
      R"("HintText1":"Costs $ diamonds. Or wait: 1 comes back every 5 minutes"},)"
      R"("DiscountGift":{"HintText1":"$ diamonds a time, as often as you like"},)"
      R"("JewelGift":{"DesctText1":"Get 599","Content":"2*300"},"Jewel20Gift":{"Content":"2*599"}})";
  EXPECT_EQ(DesCode::ReadFile("LiBaoBai"), migrated);
  LoadLocalCopy(migrated);
  // Loading the migrated text has to change nothing, or prices would be raised again at the next
  // start.
  EXPECT_EQ(FileTool::ReadFile("LiBaoBai", true), migrated);
}

TEST_F(OfferConfiguration, HintsThatOlderVersionsStoredReadAsTheyShipNow) {
  const std::pair<PayType, const char*> olderHints[] = {
      {PayType::PowerGift, "Stamina also comes back by itself: 1 every 5 minutes"},
      {PayType::NewPlayerGift, "One payment of $ USD"},
      {PayType::SheildGift, "One payment of $ USD"},
      {PayType::MonthCardGift, "$ USD a month"},
  };
  const Json shipped = ScriptsData::OfferDocument::Shipped(PayVersionItemType::LiBaoBai);
  for (const auto& [offer, hint] : olderHints) {
    const std::string name(EnumName(offer));
    // Doubled braces are literal ones to fmt, so this gives {"PowerGift":{"HintText1":"..."}}.
    LoadLocalCopy(fmt::format(R"({{"{}":{{"HintText1":"{}"}}}})", name, hint));
    EXPECT_EQ(Json(offers.GetHintText1(offer)), shipped[name]["HintText1"]) << name;
  }
}

TEST_F(OfferConfiguration, AnUpdatePatchesKnownKeysAndWaitsForTheNextLoad) {
  offers.UpdateJsonData(
      R"({"Version":"LiBaoBai","Shop":{"Active":false,"NewField":1},"NewKey":1,"FreeRebornTimes":7})");
  // The update went to the stored copy; the document in memory still holds the old value until the
  // refresh below.
  EXPECT_TRUE(offers.GetIsActivedState(PayType::Shop));
  EXPECT_THAT(FileTool::ReadFile("LiBaoBai", true).value(), testing::StartsWith("{"));
  offers.RefreshJsonData();
  EXPECT_FALSE(offers.GetIsActivedState(PayType::Shop));
  EXPECT_EQ(offers.GetFreeRebornTimes(), 7);
  // Keys that the document doesn't know are dropped, at the top level as well as inside an offer.
  EXPECT_EQ(offers.GetProperty("NewKey"), Json(""));
  EXPECT_EQ(offers.GetProperty(PayType::Shop, "NewField"), Json(""));

  // An update for another edition goes into that edition's copy and shows once InitData switches
  // to it.
  offers.UpdateJsonData(R"({"Version":"Telvoss","Shop":{"Title":"Depot"}})");
  offers.InitData("Telvoss");
  EXPECT_EQ(offers.GetGiftTitle(PayType::Shop), "Depot");
}

TEST_F(OfferConfiguration, ABadUpdateWritesNothing) {
  const auto copy = FileTool::ReadFile("LiBaoBai", false);
  const auto profile = FileTool::ReadFile("PlayerData", false);
  // Nothing at all, not an object, no version, null for a known key, and versions that name no
  // edition. The last two would lead the write to the profile or to a path of their own.
  for (const char* update : {"", "[]", "{}", R"({"FreeRebornTimes":7})", R"({"Version":"LiBaoBai","JsonCtrlBt":null})",
                             R"({"Version":"LiBaoBai","Shop":{"Title":null}})", R"({"Version":"PlayerData"})",
                             R"({"Version":"./Common"})"}) {
    offers.UpdateJsonData(update);
  }
  EXPECT_EQ(FileTool::ReadFile("LiBaoBai", false), copy);
  EXPECT_EQ(FileTool::ReadFile("PlayerData", false), profile);
  EXPECT_FALSE(FileTool::IsFileExists("Common"));
  EXPECT_EQ(CountLogged("JsonCtrlBtwrong format"), 1);
  EXPECT_EQ(CountLogged("Shop:Titlewrong format"), 1);
}

TEST_F(OfferConfiguration, ALevelCarriesAGiftWhileItIsOfferedAndNotTaken) {
  // LevelData asks for gifts through the LevelGiftOffers interface, so the shop's implementation
  // has to be provided first.
  Provide<LevelGiftOffers, OfferedLevelGifts>();
  // Levels 3 and 7 are listed; the part after the star may be unreadable, as 7*x still counts for
  // level 7.
  LoadLocalCopy(R"({"InnerGameGift":{"LevelToShow":"3*1|7*x","UseProps":true,"PropsCost":"2*100"},)"
                R"("FreeInnerGameGift":{"Active":false,"LevelToShow":"3*1"},)"
                R"("RewardsGift3Stars":{"LevelToShow":"3*1","UseProps":true,"PropsCost":"2*100"}})");
  const LevelData& levels = LevelData::Instance();
  EXPECT_TRUE(levels.GetYizeGiftState(3));
  EXPECT_FALSE(levels.GetYizeGiftState(1));
  EXPECT_FALSE(levels.GetFreeYizeGiftState(3));
  // Taking the gift is remembered for its level: level 3 loses it, level 7 keeps it, and the
  // three-star gift of level 3 is untouched.
  PlayerData::Instance().SetYizeGiftGetedState(3, true);
  EXPECT_FALSE(levels.GetYizeGiftState(3));
  EXPECT_TRUE(levels.GetYizeGiftState(7));
  EXPECT_TRUE(levels.GetPassGameGiftState(3));

  for (const PayType offer : {PayType::InnerGameGift, PayType::RewardsGift3Stars}) {
    offers.SetUsePropsState(offer, false);
  }
  EXPECT_FALSE(levels.GetYizeGiftState(7)) << "sold only for money";
  EXPECT_FALSE(levels.GetPassGameGiftState(3)) << "sold only for money";
}

TEST_F(OfferConfiguration, ShopRowsAndPricesComeFromTheirOffer) {
  const ShopData& shop = ShopData::Instance();
  offers.SetContent(PayType::CoinGift, "1*777");
  EXPECT_EQ(shop.GetCount(shop.GetIndex(PayType::CoinGift)), 777);
  // Index 0 means that the offer has no row in the shop.
  EXPECT_EQ(shop.GetIndex(PayType::Reborn), 0);
  EXPECT_THAT(shop.GetVisibleIndices(), ElementsAre(1, 2, 3));
  EXPECT_EQ(CommerceRules::GetDisplayPrice(PayType::DiscountGift), 3000);
  EXPECT_EQ(CommerceRules::GetDisplayPrice(PayType::JewelGift), 5.99f);
  EXPECT_TRUE(CommerceRules::UsesDiamondCost(PayType::DiscountGift));
  EXPECT_FALSE(CommerceRules::UsesDiamondCost(PayType::JewelGift));
}

TEST_F(OfferConfiguration, InNoEditionDoesAnOfferThatCantBeBoughtOpenByItself) {
  for (const auto& [edition, editionName] : EnumMembers<PayVersionItemType>()) {
    offers.InitData(editionName);
    std::vector<PayType> unsold;
    for (const auto& [offer, name] : EnumMembers<PayType>()) {
      if (CommerceRules::CanBeBought(offer)) continue;
      SCOPED_TRACE(fmt::format("{} of {}", name, editionName));
      unsold.push_back(offer);
      // Neither a level, a date nor a listed story level may open an offer that the player
      // couldn't buy.
      EXPECT_FALSE(offers.GetLevelLimitActiveState(offer) || offers.GetDateLimitActiveState(offer));
      EXPECT_THAT(offers.GetLevelsArrayToShow(offer), IsEmpty());
    }
    // Proves that the loop above did meet unsold offers; had CanBeBought accepted them all, its
    // checks would have passed unrun.
    EXPECT_THAT(unsold, IsSupersetOf({PayType::NewPlayerGift, PayType::MultiCoin, PayType::MirtaneGift,
                                      PayType::InnerGameGift, PayType::RewardsGift3Stars, PayType::RemoveAds}))
        << editionName;
    for (const PayType sold : {PayType::JewelGift, PayType::Jewel20Gift, PayType::PowerGift, PayType::CoinGift,
                               PayType::CharactersGift, PayType::FreeInnerGameGift}) {
      EXPECT_THAT(unsold, Not(Contains(sold))) << editionName;
    }
  }
}

}  // namespace
}  // namespace Marbeck
