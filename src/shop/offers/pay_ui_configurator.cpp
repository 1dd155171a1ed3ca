/*
 * Works out the texts, sizes, colours and visibility of an offer box and writes them into
 * whichever elements the caller supplies. PayUIConfig first fetches the price and the buy label,
 * then fills each part from PayJsonData. In configured texts "￥" (label) and "$" (hints) stand for
 * the price and are replaced only at the moment of writing.
 */
#include "shop/offers/pay_ui_configurator.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsData::PayUIConfigurator {
namespace {

constexpr float kLeastDescriptionSize = 10;
constexpr float kGreatestDescriptionSize = 18;

constexpr const char* kNotOnSale = "Not on sale";

// Picks the label in order of precedence: the fixed notice for what isn't sold, PayData when JSON
// control is off, then the host's text, and last the offer's own.
std::string ButtonText(PayType payType) {
  // Neither the host's text nor an older copy of the document may put a buy label on what isn't sold.
  if (!CommerceRules::CanBeBought(payType)) return kNotOnSale;
  PayJsonData& offers = PayJsonData::Instance();
  if (!offers.GetIsJsonCtrlBt()) return PayData::Instance().GetPayBtName(payType);

  const PlatformSetting* host = PlatformSetting::Instance();
  // The null test must come first, as the rest dereferences host. A text of "0" counts as none, so
  // the configured label is used then, as it is for an empty text or the ShenHe edition.
  const bool hostDecides = host && host->payVersionType != PayVersionItemType::ShenHe && !host->payButtonText.empty() &&
                           host->payButtonText != "0";
  return hostDecides ? host->payButtonText : offers.GetButtonText(payType);
}

void FillDescription(Text& label, bool isShown, std::string text) {
  label.Object().SetActive(isShown);
  label.text = std::move(text);
  ConfigureDescriptionText(label);
}

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The first hint, which for an offer paid with coins or diamonds begins with the price where neither the label nor
/// a hint would name it, as in a copy of the document that an older version stored.
struct FirstHint {
  bool isShown;
  std::string text;
};

FirstHint FirstHintOf(PayType payType, std::string_view buttonText) {
  PayJsonData& offers = PayJsonData::Instance();
  FirstHint hint{offers.GetHintText1ActiveState(payType), offers.GetHintText1(payType)};
  const bool isPaidInCurrency = offers.GetUsePropsState(payType) && CommerceRules::CanBeBought(payType);
  // A hint counts only if it is shown: a "$" in a hidden hint tells the player nothing, so the
  // price still has to be added.
  const bool namesPrice = Holds(buttonText, "￥") || (hint.isShown && Holds(hint.text, "$")) ||
                          (offers.GetHintText2ActiveState(payType) && Holds(offers.GetHintText2(payType), "$"));
  if (!isPaidInCurrency || namesPrice) return hint;
  const char* currency = offers.GetPropsCostType(payType) == ItemType::Coin ? "coins" : "diamonds";
  // The "$" is left for PayUIConfig to replace: with a price of 30, "Costs $ coins" is displayed
  // as "Costs 30 coins".
  const std::string price = fmt::format("Costs $ {}", currency);
  // A shown hint follows the price, as in "Costs $ coins. Limited". A hidden one is dropped, and
  // the result is marked as shown so that the price appears.
  return {true, hint.isShown && !hint.text.empty() ? fmt::format("{}. {}", price, hint.text) : price};
}

void FillHint(Text& label, bool isShown, std::string text, int fontSize, Color color) {
  label.Object().SetActive(isShown);
  label.text = std::move(text);
  label.fontSize = static_cast<float>(fontSize);
  label.color = color;
}

}  // namespace

void PayUIConfig(PayType payType, const Elements& elements, const PayUIConfigCallHander<bool>& cancelBtConfigCall) {
  PayJsonData& offers = PayJsonData::Instance();
  const std::string price = FormatFloat(CommerceRules::GetDisplayPrice(payType));
  // Must keep its "￥" here, because FirstHintOf searches for that sign. Given the finished label,
  // it would find no price and add a second one to the hint.
  const std::string buttonText = ButtonText(payType);
  const bool isDecorated = ShouldShowDecorativeDescription(payType);

  if (elements.GetBt) elements.GetBt->text = ReplaceAll(buttonText, "￥", price);
  if (Text* label = elements.Desc1) {
    FillDescription(*label, isDecorated && offers.GetDescText1ActiveState(payType), offers.GetDescText1(payType));
  }
  if (Text* label = elements.Desc2) {
    FillDescription(*label, isDecorated && offers.GetDescText2ActiveState(payType), offers.GetDescText2(payType));
  }
  if (Text* label = elements.Hint1) {
    const std::string prefix = offers.GetHintTextDependOnBt() ? '"' + buttonText + '"' : "";
    const FirstHint hint = FirstHintOf(payType, buttonText);
    FillHint(*label, hint.isShown, ReplaceAll(prefix + hint.text, "$", price), offers.GetHint1FontSize(payType),
             offers.GetHintText1Color(payType));
  }
  if (Text* label = elements.Hint2) {
    FillHint(*label, offers.GetHintText2ActiveState(payType), ReplaceAll(offers.GetHintText2(payType), "$", price),
             offers.GetHint2FontSize(payType), offers.GetHintText2Color(payType));
  }
  if (elements.btArea) elements.btArea->size = offers.GetNowBuyOnClickArea(payType);
  if (cancelBtConfigCall) cancelBtConfigCall(offers.GetNeedShowCancelBt(payType));
}

bool ShouldShowDecorativeDescription(PayType payType) {
  using enum PayType;
  return payType != DiscountGift && payType != CharactersGift && payType != OneKey2FullLV && payType != InnerGameGift &&
         payType != FreeInnerGameGift;
}

void ConfigureDescriptionText(Text& label) {
  label.align = Align::Center;
  label.wrap = true;
  label.truncate = true;
  label.minFontSize = kLeastDescriptionSize;
  // Only ever shrinks: a label of size 24 becomes 18, while one of 14 stays at 14, so repeated
  // calls change nothing more.
  label.fontSize = std::min(label.fontSize, kGreatestDescriptionSize);
  label.lineSpacing = 0.9f;
  label.Object().SetLocalRotation(kNoRotation);
}

}  // namespace Marbeck::ScriptsData::PayUIConfigurator
