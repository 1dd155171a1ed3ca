/*
 * Sells two offers for diamonds, keeping what is granted apart from the box that sells it.
 * BuyOnClick starts a wallet payment whose goods carry a "kind", and the handler registered for
 * that kind does the granting. The box's own callbacks only close it or lead elsewhere, so a grant
 * doesn't depend on the box still existing.
 */
#include "shop/popups/diamond_popups.h"

#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "data/tools/id_tool.h"
#include "online/commerce/wallet_goods.h"
#include "shop/diamonds/shop_controllor.h"
#include "shop/gifts/gift_chain.h"
#include "shop/offer_grants.h"
#include "shop/shop_currency_presentation.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Event = CollectInfoEvent::EventType;
using namespace ShopCurrencyPresentation;

constexpr int kFirstPackHero = 2;

constexpr OfferRow kDiscountGift{
    .offer = PayType::DiscountGift,
    .event = Event::Gift_LimitTime,
    .buttons = OfferButtons{.cancel = {-88, -135}, .buy = {115, -135}, .buyAlone = {90, -135}},
    .listsItems = true,
    .hidesHeroes = true,
};
constexpr OfferRow kRolePack{
    .offer = PayType::CharactersGift,
    .event = Event::Gift_ZeranBrother,
    .buttons = OfferButtons{.cancel = {-87, -170}, .buy = {114, -170}, .buyAlone = {114, -170}},
    .hidesHeroes = true,
    .closeSound = SoundName::CloseBtClick,
};

void GrantDiscountGift() {
  // Marked first, so that the saves of the items carry the mark.
  PlayerData::Instance().SetCTypeBagState(true);
  GrantOfferItems(PayType::DiscountGift, "Discount Gift");
  CollectInfoEvent::SendGiftEvent(Event::Gift_LimitTime, GiftEventType::Pay);
}

// Sets the ownership mark and adds the heroes before a single SaveData, so both are stored
// together. Heroes already owned are skipped, which leaves their models untouched.
void GrantRolePack() {
  PlayerData& profile = PlayerData::Instance();
  profile.SetZeranBrotherState(true);
  // Starts at type 2 and includes the last type: with a count of 4 it would visit 2, 3 and 4,
  // never 1.
  for (int type = kFirstPackHero; type <= IDTool::kHeroTypeCount; ++type) {
    if (!OwnsHero(type)) profile.UpdateModelState(IDTool::GetModelId(type, 1));
  }
  profile.SaveData();
  CollectInfoEvent::SendGiftEvent(Event::Gift_ZeranBrother, GiftEventType::Pay);
}

// Used both for registering and as the "kind" of the payment; the two must agree or the handler
// won't be found.
constexpr std::string_view kDiscountGiftGoods = "DiscountGift";
constexpr std::string_view kRolePackGoods = "RolePack";

}  // namespace

void RegisterDiamondPopupGoods() {
  // The comma runs the grant first and then yields true as the handler's result. The goods' Json
  // is ignored, as the kind already says everything.
  WalletGoods::Register(std::string(kDiscountGiftGoods), [](const Json&) { return GrantDiscountGift(), true; });
  WalletGoods::Register(std::string(kRolePackGoods), [](const Json&) { return GrantRolePack(), true; });
}

DiscountGiftControllor::DiscountGiftControllor() : OfferPopup(kDiscountGift) {}

void DiscountGiftControllor::Show() {
  OfferPopup::Show();
  // Set after the base Show, which fills the offer, so that this label is the one that remains.
  SetBuyLabel(GetLimitedOfferButtonText());
}

void DiscountGiftControllor::BuyOnClick() {
  Report(GiftEventType::Click);
  // The answer may come after the box was closed or destroyed. Without these tests a closed box
  // would be hidden again and could open the next gift a second time.
  const auto onPaid = [box = Handle<DiscountGiftControllor>(this)] {
    if (box && box->IsOpen()) box->HideAfterPurchase();
  };
  payment_.Pay({.price = {ItemType::Jewel, LimitedOfferDiamondCost},
                .subject = "Buy Discount Gift",
                .detail = "GIFT_DiscountGift",
                .goods = Json::MakeObject({{"kind", kDiscountGiftGoods}}),
                .onPaid = onPaid,
                .onShort = [this] { GoToShop(); },
                .onNoAnswer = NoAnswerNotice()});
}

void DiscountGiftControllor::GoToShop() {
  Hide();
  ShowModule(UISceneModuleType::Shop);
  // The shop may not have opened; the callback is attached only when it is the current module.
  // Closing the shop then brings the player back to this offer.
  if (CurrentModule() != UISceneModuleType::Shop) return;
  ShopControllor::Instance()->SetOnClosed([] { ShowModule(UISceneModuleType::DiscountGift); });
}

// Separate from Hide, so the gift chain continues only after a purchase and not after a cancel or
// a trip to the shop.
void DiscountGiftControllor::HideAfterPurchase() {
  Hide();
  if (preBoxType == UISceneModuleType::LevelInfo) GiftChain::OpenCommonGift();
}

ZerandorFamilyControllor::ZerandorFamilyControllor() : OfferPopup(kRolePack) {}

void ZerandorFamilyControllor::Show() {
  OfferPopup::Show();
  const bool isOwned = PlayerData::Instance().GetZeranBrotherState();
  SetBuyLabel(isOwned ? "Owned" : GetRolePackButtonText());
  // Set on every showing, in both directions, because the pack may have been bought since the last
  // one.
  SetTouchable("BuyButton", !isOwned);
  SetIcon("BuyButton", isOwned ? "button_grey" : "button_amber");
  PlaySound(SoundName::ZerandorXiongdi);
}

void ZerandorFamilyControllor::Hide() {
  // Ends the sound that Show started, which could otherwise play on after the box is gone.
  AudioManger::Instance().StopSound(SoundName::ZerandorXiongdi);
  OfferPopup::Hide();
}

void ZerandorFamilyControllor::BuyOnClick() {
  // Checked again at the tap, since the label and touch state date from the showing; an owned pack
  // is neither reported nor paid for.
  if (PlayerData::Instance().GetZeranBrotherState()) return;
  Report(GiftEventType::Click);
  const auto onPaid = [box = Handle<ZerandorFamilyControllor>(this)] {
    if (box && box->IsOpen()) box->Hide();
  };
  payment_.Pay({.price = {ItemType::Jewel, RolePackDiamondCost},
                .subject = "Buy Role Pack",
                .detail = "GIFT_CharactersGift",
                .goods = Json::MakeObject({{"kind", kRolePackGoods}}),
                .onPaid = onPaid,
                .onShort = [this] { Hide(); },
                .onNoAnswer = NoAnswerNotice(),
                .offersGift = true});
}

}  // namespace Marbeck::ScriptsUIScene
