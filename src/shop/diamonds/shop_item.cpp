/*
 * Fills one shop card and routes its buy button. InitCatalog and InitCustomRecharge each store
 * their data and hand the texts to Fill; GetButtonOnClick later reads that data. A stored recharge
 * group leads to the amount dialog, otherwise the stored product goes to the confirmation box.
 */
#include "shop/diamonds/shop_item.h"

#include "online/collect_info_event.h"
#include "shop/diamonds/shop_second_sure_controllor.h"
#include "shop/diamonds/velmora_custom_recharge_dialog.h"
#include "shop/shop_currency_presentation.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {

void ShopItem::OnCreated() {
  OnClick("BuyButton", [this] { GetButtonOnClick(); });
}

void ShopItem::InitCatalog(const VelmoraCatalogProduct& product, int slotIndex) {
  catalogProduct = product;
  // Must come before Fill, which puts the icon on the card. Slots other than 0 leave the name as
  // it is, by default jewel_2.
  if (slotIndex == 0) catalogIconName = "jewel_1";
  Fill(TitleOf(product), std::to_string(product.grant_amount), VelmoraProductCatalog::FormatPrice(product));
}

void ShopItem::InitCustomRecharge(const VelmoraCatalogGroup& group) {
  customRechargeGroup = group;
  Fill("Custom Diamond Pack", "Custom", "Custom");
}

void ShopItem::ShowActivated() {
  SetTouchable("BuyButton", false);
  SetText("BuyButton/Label", "Activated");
}

void ShopItem::Fill(std::string title, std::string count, std::string price) {
  SetIcon("IconImage", catalogIconName);
  SetText("TitleText", std::move(title));
  SetText("CountText", std::move(count));
  SetText("BuyButton/Label", std::move(price));
}

void ShopItem::GetButtonOnClick() {
  // A tap that arrives while another module is current neither sends the event nor opens a dialog.
  if (CurrentModule() != UISceneModuleType::Shop) return;
  CollectInfoEvent::SendGiftEvent(CollectInfoEvent::EventType::Gift_BuyJewel, GiftEventType::Activate);
  if (customRechargeGroup) {
    VelmoraCustomRechargeDialog::Show(*customRechargeGroup,
                                      VelmoraProductCatalog::GetCustomRechargeDefaultAmount(*customRechargeGroup));
  } else if (auto* confirmation = ShopSecondSureControllor::Instance()) {
    // Filled before it is shown, with the card's own icon, so both show the same picture.
    confirmation->InitData(catalogProduct, catalogIconName);
    ShowModule(UISceneModuleType::ShopSecondSure);
  }
}

std::string TitleOf(const VelmoraCatalogProduct& product) {
  return product.name.empty() ? ShopCurrencyPresentation::GetDiamondPackTitle(product.grant_amount) : product.name;
}

}  // namespace Marbeck::ScriptsUIScene
