/*
 * Checks how PayUIConfigurator fills the widgets of a payment box from an offer. A test sets up
 * the host's PlatformSetting and the offers' document, hands PayUIConfig the elements it is
 * interested in, and reads the text, size and visibility that they end up with. Host, document and
 * pay table compete for the button's label, and the hint depends on the price and on that label.
 */
#include "shop/offers/pay_ui_configurator.h"

#include "platform/core/enum_names.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"
#include "tests/support/runtime_test.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

class OfferFiller : public RuntimeTest {
 protected:
  OfferFiller() {
    offers.SetIsJsonCtrlBt(true);
    offers.SetHintTextDependOnBt(false);
    // Both offers get the same data, so a difference between their boxes comes from the offer
    // itself.
    for (const PayType offer : {PayType::CoinGift, PayType::DiscountGift}) {
      offers.SetProperty(offer, "UseProps", true);
      offers.SetProperty(offer, "PropsCost", "2*3000");
      // In a button's text ￥ stands for the price and $ is left alone; in a hint it is $ that
      // stands for the price.
      offers.SetProperty(offer, "ButtonText", "￥ or $");
      offers.SetProperty(offer, "HintText1", " costs $");
      offers.SetProperty(offer, "DescText1Active", true);
      offers.SetProperty(offer, "ShowCancelBt", true);
      offers.SetProperty(offer, "NowBuyOnClickArea", "260*90");
    }
  }

  static Text& Label() { return Scene::Create("Label").Add<Text>(); }
  std::string ButtonText() {
    PayUIConfigurator::PayUIConfig(PayType::CoinGift, {.GetBt = &button});
    return button.text;
  }

  // Members are initialised before the constructor's body runs, so the body can already use this.
  PayJsonData& offers = PayJsonData::Instance();
  Text& button = Label();
};

TEST_F(OfferFiller, TheButtonsTextComesFromTheHostTheOfferOrThePayTable) {
  PlatformSetting& host = PlatformSetting::GetOrCreate();
  host.payVersionType = PayVersionItemType::LiBaoBai;
  EXPECT_EQ(ButtonText(), "3000 or $");
  // "0" counts as no text from the host, so the offer's own text stays.
  host.payButtonText = "0";
  EXPECT_EQ(ButtonText(), "3000 or $");
  host.payButtonText = "Buy now";
  EXPECT_EQ(ButtonText(), "Buy now");
  host.payVersionType = PayVersionItemType::ShenHe;
  // Under ShenHe the host's text is ignored, although it is still set.
  EXPECT_EQ(ButtonText(), "3000 or $");
  offers.SetIsJsonCtrlBt(false);
  EXPECT_EQ(ButtonText(), PayData::Instance().GetPayBtName(PayType::CoinGift));
}

TEST_F(OfferFiller, AnOfferThatIsntSoldWearsNoBuyLabelWhateverTheHostOrTheDocumentSays) {
  PlatformSetting& host = PlatformSetting::GetOrCreate();
  host.payVersionType = PayVersionItemType::LiBaoBai;
  offers.SetProperty(PayType::NewPlayerGift, "ButtonText", "$￥");
  // One offer isn't sold in this edition, the other is switched off; both have to end up with the
  // same label.
  offers.SetProperty(PayType::DiscountGift, "Active", false);
  for (const bool isDecidedByTheDocument : {true, false}) {
    offers.SetIsJsonCtrlBt(isDecidedByTheDocument);
    for (const char* hostText : {"0", "Buy now"}) {
      host.payButtonText = hostText;
      for (const PayType offer : {PayType::NewPlayerGift, PayType::DiscountGift}) {
        PayUIConfigurator::PayUIConfig(offer, {.GetBt = &button});
        EXPECT_EQ(button.text, "Not on sale") << hostText << " " << EnumName(offer);
      }
    }
  }
}

TEST_F(OfferFiller, AnOfferPaidWithCoinsOrDiamondsNamesItsPriceWhereNoStoredTextDoes) {
  PlatformSetting& host = PlatformSetting::GetOrCreate();
  host.payVersionType = PayVersionItemType::LiBaoBai;
  host.payButtonText = "Buy now";
  Text& hint = Label();
  // A stored hint without $ gets the price put in front, one with $ gets it filled in, and a hint
  // that is switched off is shown all the same, with the price alone.
  const std::tuple<const char*, bool, const char*, const char*> cases[] = {
      {"2*3000", true, "Trade now", "Costs 3000 diamonds. Trade now"},
      {"1*3000", true, "Trade now", "Costs 3000 coins. Trade now"},
      {"2*3000", false, "Trade now", "Costs 3000 diamonds"},
      {"2*3000", true, "Only $ today", "Only 3000 today"},
  };
  for (const auto& [cost, isHintShown, storedHint, shown] : cases) {
    offers.SetProperty(PayType::CoinGift, "PropsCost", cost);
    offers.SetProperty(PayType::CoinGift, "HintText1Active", isHintShown);
    offers.SetProperty(PayType::CoinGift, "HintText1", storedHint);
    PayUIConfigurator::PayUIConfig(PayType::CoinGift, {.Hint1 = &hint});
    EXPECT_EQ(hint.text, shown);
    EXPECT_TRUE(hint.IsActive());
  }
}

TEST_F(OfferFiller, HintsCarryThePriceAndSomeOffersHideTheirDescription) {
  Text& hint = Label();
  Text& description = Label();
  auto& area = Scene::Create("BuyButton").Add<TouchArea>();
  const PayUIConfigurator::Elements box{.Hint1 = &hint, .Desc1 = &description, .btArea = &area};
  int cancelsShown = 0;
  PayUIConfigurator::PayUIConfig(PayType::CoinGift, box, [&](bool isShown) { cancelsShown += isShown; });
  EXPECT_EQ(hint.text, " costs 3000");
  EXPECT_TRUE(description.IsActive());
  EXPECT_EQ(description.fontSize, 18);
  EXPECT_EQ(area.size, Vec2(260, 90));

  offers.SetHintTextDependOnBt(true);
  offers.SetProperty(PayType::DiscountGift, "ButtonText", "Get");
  PayUIConfigurator::PayUIConfig(PayType::DiscountGift, box);
  // The button's text is quoted in front of the hint, although no button was passed in; the hint's
  // leading space separates the two.
  EXPECT_EQ(hint.text, "\"Get\" costs 3000");
  EXPECT_FALSE(description.IsActive());
  // Still 1, because the second call passed no callback.
  EXPECT_EQ(cancelsShown, 1);
}

}  // namespace
}  // namespace Marbeck
