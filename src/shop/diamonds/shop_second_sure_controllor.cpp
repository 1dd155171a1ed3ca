/*
 * Shows one diamond pack for confirmation and starts its checkout. InitData has to run before the
 * player can buy, because it keeps the product code that BuyButtonOnClick hands on later.
 */
#include "shop/diamonds/shop_second_sure_controllor.h"

#include "online/collect_info_event.h"
#include "online/commerce/purchase_redirector.h"
#include "shop/diamonds/shop_item.h"
#include "shop/shop_currency_presentation.h"

namespace Marbeck::ScriptsUIScene {

void ShopSecondSureControllor::Init() {
  RegisterInstance();
  OnButton("BuyButton", [this] { BuyButtonOnClick(); });
  for (const char* button : {"CloseButton", "CancelButton"})
    OnButton(button, [this] { Hide(); }, SoundName::CloseBtClick);
}

void ShopSecondSureControllor::InitData(const VelmoraCatalogProduct& product, std::string_view iconName) {
  catalogProductCode = product.code;
  // Fills the box for the general diamond offer first; the calls below then put in this pack's own
  // picture, texts and price, and have to stay after it.
  FillOffer(PayType::JewelGift);
  SetIcon("Picture", iconName.empty() ? "jewel_2" : iconName);
  SetText("Title", TitleOf(product));
  SetText("Amount", product.grant_amount);
  SetText("Hint1", TitleOf(product));
  SetText("Hint2", "");
  SetText("Desc1", "Get " + std::to_string(product.grant_amount));
  SetText("Desc2", ShopCurrencyPresentation::DiamondUnitLabel);
  SetText("BuyButton/Label", VelmoraProductCatalog::FormatPrice(product));
}

void ShopSecondSureControllor::Show() {
  OfferBox::Show();
  CollectInfoEvent::SendGiftEvent(CollectInfoEvent::EventType::Gift_BuyJewel, GiftEventType::Show);
  HideBuyEffectForReview();
}

void ShopSecondSureControllor::BuyButtonOnClick() {
  CollectInfoEvent::SendGiftEvent(CollectInfoEvent::EventType::Gift_BuyJewel, GiftEventType::Click);
  // Passes on only the product code and the name of this box, not the amount or price on display.
  PurchaseRedirector::OpenCashPurchase(catalogProductCode, "shop_second_sure");
}

}  // namespace Marbeck::ScriptsUIScene
