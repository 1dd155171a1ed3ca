/*
 * Runs the box that shows one offer and carries out its purchase. Show(payType, handler) records
 * the offer, hides heroes where needed, opens the box and fills it. A tap on buy then leads to the
 * shop, a free grant, a wallet payment or a cash checkout, depending on the offer. The free and
 * wallet ways end in the callback that hides the box and runs the handler. The box can be refilled
 * with another offer meanwhile, so that callback compares payJsonType with the offer it was made
 * for.
 */
#include "shop/gifts/gift_package_controllor.h"

#include <utility>

#include "online/collect_info_event.h"
#include "online/commerce/purchase_redirector.h"
#include "online/commerce/velmora_payment_web_view.h"
#include "online/commerce/wallet_goods.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect.h"
#include "race/flow/game_controller.h"
#include "shop/diamonds/shop_controllor.h"
#include "shop/offer_grants.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"
#include "shop/shop_currency_presentation.h"
#include "shop/shop_links.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/ui_manager.h"
#include "ui/widgets/my_click_trigger.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Module = UISceneModuleType;

constexpr std::string_view kGiftPackageGoods = "GiftPackage";

constexpr OfferButtons kButtons{.cancel = {-50, -122}, .buy = {128, -122}, .buyAlone = {100, -122}};

bool IsDiamondPack(PayType offer) {
  return offer == PayType::Jewel20Gift || offer == PayType::JewelGift;
}

bool IsGoldExchange(PayType offer) {
  PayJsonData& offers = PayJsonData::Instance();
  return offer == ShopCurrencyPresentation::GoldExchangePayType && offers.GetUsePropsState(offer) &&
         offers.GetPropsCostType(offer) == ItemType::Jewel;
}

int ExchangedGold(PayType offer) {
  return ShopCurrencyPresentation::GetGoldExchangeReward(PayJsonData::Instance().GetPropsCostCount(offer));
}

// Only these three offers are reported; for others the call does nothing.
void Report(PayType offer, GiftEventType step) {
  using Event = CollectInfoEvent::EventType;
  if (offer == PayType::PowerGift) CollectInfoEvent::SendGiftEvent(Event::Gift_Strengh, step);
  if (offer == PayType::CoinGift) CollectInfoEvent::SendGiftEvent(Event::Gift_Coin, step);
  if (offer == PayType::JewelGift) CollectInfoEvent::SendGiftEvent(Event::Gift_Jewel, step);
}

// A box that is already hidden is left alone, so its Hide doesn't run a second time.
void HideIfShown(Module module) {
  UIBoxBase* box = BoxManager::Current()->BoxOf(module);
  if (box && box->Object().ActiveSelf()) box->Hide();
}

// Call it after a box has closed. The race resumes only if one of its own two screens is current
// again, so another box still lying over it keeps it waiting.
void ResumeRaceIfUncovered() {
  const bool isUncovered = CurrentModule() == Module::GamePlayerUI || CurrentModule() == Module::GameSkill;
  if (auto* race = GameController::Instance(); race && isUncovered) race->ResumeGame();
}

}  // namespace

GiftPackageControllor::GiftPackageControllor() : OfferBox(kButtons) {}

void GiftPackageControllor::Init() {
  RegisterInstance();
  OnButton("CloseButton", [this] { CloseOnClick(); }, SoundName::CloseBtClick);
  OnButton("CancelButton", [this] { CloseOnClick(); });
  OnSilentClick("BuyButton", [this] { BuyOnClick(); });
  // The release is heard as well as the click, so either one can start the purchase; BuyOnClick
  // drops the second of the pair.
  Part<MyClickTrigger>("BuyButton").onPointerUp.Connect(this, &GiftPackageControllor::BuyOnPointerUp);
  VelmoraPaymentWebView::ExternalBrowserReturned().Connect(this, &GiftPackageControllor::RestoreAfterExternalCheckout);
}

void GiftPackageControllor::Show(PayType payType, GiftBuyEventHandler handler) {
  RestoreHeroesFor(payType);
  Report(payType, GiftEventType::Show);
  payJsonType = payType;
  // Replaces the handler of the previous offer, which then no longer runs.
  GiftBuyEvent = std::move(handler);
  // The content of a gold exchange is worked out from its current price before the box is filled:
  // a reward of 500 gold is written as "1*500".
  if (IsGoldExchange(payType)) PayJsonData::Instance().SetContent(payType, fmt::format("1*{}", ExchangedGold(payType)));
  HideHeroesFor(payType);

  // Already open, the box is only filled again.
  if (CurrentModule() != Module::GiftPackage || !Object().ActiveSelf()) ShowModule(Module::GiftPackage);
  Fill();
}

void GiftPackageControllor::Show() {
  OfferBox::Show();
  HideBuyEffectForReview();
}

void GiftPackageControllor::Hide() {
  Withdraw();
  ResumeRaceIfUncovered();
}

// Closes the box and brings the heroes back without resuming the race. GoToShop relies on this, as
// the race must wait for the shop too; Hide adds the resuming.
void GiftPackageControllor::Withdraw() {
  OfferBox::Hide();
  RestoreHeroesFor(std::nullopt);
}

void GiftPackageControllor::Back() {
  PlaySound(SoundName::CloseBtClick);
  CloseOnClick();
}

void GiftPackageControllor::CloseOnClick() {
  // Cleared so that a later return from the browser doesn't reopen a box the player has closed.
  waitingForExternalCheckoutReturn = false;
  Hide();
  // The rest is only for a box opened over the lobby's main interface or the hero detail.
  if (!GlobalConst::InLobby() || (preBoxType != Module::MainInterface && preBoxType != Module::CharacterDetail)) return;
  // The detail is closed too, since the main interface is what gets restored next.
  if (preBoxType == Module::CharacterDetail) HideIfShown(Module::CharacterDetail);
  UIManager::Instance()->RestoreMainInterfaceAfterModalClose(fmt::format("GiftPackage:{}", EnumName(preBoxType)));
}

void GiftPackageControllor::Fill() {
  SetText("Title", PayJsonData::Instance().GetGiftTitle(payJsonType));
  const ShopData& rows = ShopData::Instance();
  const int row = rows.GetIndex(payJsonType);
  SetText("Amount", fmt::format("X{}", rows.GetCount(row)));
  SetIcon("Picture", rows.GetGiftIcon(row));
  FillOffer(payJsonType);
  FitHitArea();

  const bool isExchange = IsGoldExchange(payJsonType);
  SetShown("Offer", !isExchange);
  SetShown("Exchange", isExchange);
  if (isExchange) ShowGoldExchange();
  // Stays last, because it overwrites the title and amount set above. Diamond packs aren't paid
  // for in this box; its button leads to the shop.
  if (IsDiamondPack(payJsonType)) ShowWayToShop();
}

void GiftPackageControllor::ShowGoldExchange() {
  PayJsonData& offers = PayJsonData::Instance();
  SetText("Title", "Gold Exchange");
  SetIcon("DiamondIcon", offers.GetPropsCostIcon(payJsonType));
  SetIcon("GoldIcon", offers.GetGiftItemsIconArr(payJsonType).front());
  SetText("DiamondAmount", FormatGrouped(offers.GetPropsCostCount(payJsonType)) + " Diamonds");
  SetText("GoldAmount", FormatGrouped(ExchangedGold(payJsonType)) + " Gold");
  SetText("RateLabel", fmt::format("1 Diamond = {} Gold", ShopCurrencyPresentation::GoldPerDiamond));
  SetText("BuyButton/Label", ShopCurrencyPresentation::GetGoldExchangeButtonText());
}

void GiftPackageControllor::ShowWayToShop() {
  SetText("Title", "Get Diamonds");
  SetText("Amount", "");
  SetText("Desc1", "Choose a diamond pack");
  SetText("Desc2", "in the Shop");
  SetText("BuyButton/Label", "View Shop");
}

// Lays the separate hit area exactly over the button's touch area. Fill and the return from a
// checkout each call it after the OfferBox call that may have changed the box.
void GiftPackageControllor::FitHitArea() {
  const TouchArea& area = Part<TouchArea>("BuyButton");
  Rect& hitArea = Part<Rect>("ReliableBuyHitArea");
  hitArea.SetSize(area.size);
  hitArea.SetAnchoredPosition(area.center);
}

void GiftPackageControllor::HideHeroesFor(PayType offer) {
  if (!GlobalConst::InLobby()) return;
  // Heroes are hidden, and the flag set, only if they were showing, so that closing the box
  // doesn't bring out heroes it never hid.
  if ((offer == PayType::JewelGift || offer == PayType::CoinGift) && Service<LobbyView>().AreHeroesShown()) {
    Service<LobbyView>().HideHeroes();
    hidesMainInterfaceModelForCurrencyPurchase = true;
  }
  if (offer == PayType::JewelGift && Service<ShopHeroDetail>().AreHeroesShown()) {
    Service<ShopHeroDetail>().SetHeroesShown(false);
    hidesCharacterDetailModelForCurrencyPurchase = true;
  }
}

/// Shows the heroes that this box hid, unless the next offer hides them too.
void GiftPackageControllor::RestoreHeroesFor(std::optional<PayType> nextOffer) {
  // JewelGift can hide both groups of heroes, so nothing comes back for it. CoinGift hides only
  // the lobby's, so the detail's heroes return. Any other offer, or none, brings back both.
  if (nextOffer == PayType::JewelGift) return;
  // The flag is cleared as it is read, so a second call shows nothing again.
  if (std::exchange(hidesCharacterDetailModelForCurrencyPurchase, false))
    Service<ShopHeroDetail>().SetHeroesShown(true);
  if (nextOffer == PayType::CoinGift) return;
  if (std::exchange(hidesMainInterfaceModelForCurrencyPurchase, false)) Service<LobbyView>().ShowHeroes();
}

void GiftPackageControllor::BuyOnPointerUp(const PointerEvent& eventData) {
  if (eventData.eligibleForClick) BuyOnClick();
}

// The exchange stores the current frame and yields the one before: a first call in frame 900 goes
// through, a second finds 900 already stored and returns. A closed box returns earlier and leaves
// the stored frame as it was.
void GiftPackageControllor::BuyOnClick() {
  // The release and the click of one tap arrive in the same frame.
  if (!IsOpen() || std::exchange(lastBuyClickFrame, Time::FrameCount()) == Time::FrameCount()) return;
  Log::Info("[VelmoraPayment] Gift buy button accepted. payType={}", EnumName(payJsonType));
  PlaySound(SoundName::ButtonClick);
  GetGiftPayCode();
  Report(payJsonType, GiftEventType::Click);
}

// Teaches the wallet to deliver what PayWithProps sells. An order carries only the kind and the
// offer's name, so this has to be registered before such an order can be turned back into items.
void GiftPackageControllor::RegisterGoods() {
  WalletGoods::Register(std::string(kGiftPackageGoods), [](const Json& goods) {
    const auto offer = ParseEnum<PayType>(goods["offer"].IsString() ? goods["offer"].AsString() : "");
    // A name that isn't a known offer grants nothing and is answered with false.
    if (!offer) return false;
    // The purchase is part of the prefix, so two purchases of one offer differ: CoinGift with
    // purchase 42 gives "CoinGift_42_".
    GrantOfferItems(*offer, "Gift Package", fmt::format("{}_{}_", EnumName(*offer), goods["purchase"].AsString()));
    return true;
  });
}

void GiftPackageControllor::GetGiftPayCode() {
  // Has to be tested first, so that a diamond pack goes to the shop whatever payment its offer
  // data names.
  if (IsDiamondPack(payJsonType)) return GoToShop();
  if (payJsonType == PayType::FreeInnerGameGift) {
    GrantOfferItems(payJsonType, "Gift Package", "FREE_");
    // The first parentheses build the callback and the second run it at once, so a free gift ends
    // like a paid one, with report, hiding and handler.
    return GetGiftPayCallBack()();
  }
  if (PayJsonData::Instance().GetUsePropsState(payJsonType)) return PayWithProps();
  // Set before the redirect, so that the return from the browser finds it however soon it comes.
  waitingForExternalCheckoutReturn = true;
  PurchaseRedirector::OpenCashPurchase(payJsonType, "gift_package");
}

void GiftPackageControllor::GoToShop() {
  waitingForExternalCheckoutReturn = false;
  Withdraw();
  if (preBoxType == Module::Strength || preBoxType == Module::ZerandorZhaohuan) HideIfShown(preBoxType);
  ShowModule(Module::Shop);
  // A race that waited for this box goes on waiting for the shop.
  if (auto* shop = ShopControllor::Instance(); shop && GlobalConst::InRace()) shop->SetOnClosed(ResumeRaceIfUncovered);
}

void GiftPackageControllor::PayWithProps() {
  PayJsonData& offers = PayJsonData::Instance();
  // Worked out now and copied into onShort, because payJsonType may have changed by the time that
  // runs.
  const PayType lacking = GiftFor(offers.GetPropsCostType(payJsonType));
  payment_.Pay({.price = {offers.GetPropsCostType(payJsonType), offers.GetPropsCostCount(payJsonType)},
                .subject = "Buy Gift",
                .detail = fmt::format("GIFT_{}", EnumName(payJsonType)),
                .goods = Json::MakeObject({{"kind", kGiftPackageGoods}, {"offer", EnumName(payJsonType)}}),
                .onPaid = GetGiftPayCallBack(),
                .onShort = [this, lacking] {
                  // When the wallet is short, the box turns into the offer for the lacking
                  // currency. If it shows that offer already, it stays as it is.
                  if (lacking != payJsonType) Show(lacking);
                }});
}

std::function<void()> GiftPackageControllor::GetGiftPayCallBack() {
  // Keeps a handle and a copy of the offer, because the payment can finish after the box is gone,
  // closed or refilled. The payment is still reported then, but the box and its handler are left
  // alone.
  return [box = Handle<GiftPackageControllor>(this), offer = payJsonType] {
    Report(offer, GiftEventType::Pay);
    if (!box || !box->IsOpen() || box->payJsonType != offer) return;
    // Taken out before the box hides and called last, so the handler can itself open this box with
    // a new handler, which then isn't overwritten.
    const GiftBuyEventHandler handler = std::exchange(box->GiftBuyEvent, {});
    box->Hide();
    if (handler) handler();
  };
}

void GiftPackageControllor::RestoreAfterExternalCheckout() {
  // Reading clears the flag, so one checkout restores the box once, and a return that this box
  // didn't wait for changes nothing.
  if (!std::exchange(waitingForExternalCheckoutReturn, false)) return;
  // The flags outlast the checkout and tell which heroes this box had hidden; those are hidden
  // again in case they were shown meanwhile.
  if (hidesMainInterfaceModelForCurrencyPurchase) Service<LobbyView>().HideHeroes();
  if (hidesCharacterDetailModelForCurrencyPurchase) Service<ShopHeroDetail>().SetHeroesShown(false);
  // Shows the box without ShowModule, so the current module and the layers are set by hand below.
  // Fill isn't repeated, as offer and handler are still in place.
  OfferBox::Show();
  FitHitArea();

  BoxManager& manager = *BoxManager::Current();
  if (GlobalConst::InLobby()) manager.UICanvas->SetActive(true);
  manager.curBoxType = Module::GiftPackage;
  manager.ApplyLayerAndDimmer(0);
  Log::Info("[VelmoraPayment] Restored gift package after external checkout.");
}

}  // namespace Marbeck::ScriptsUIScene
