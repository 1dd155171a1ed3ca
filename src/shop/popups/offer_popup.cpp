/*
 * Carries out the steps that pop-ups share, steered by their OfferRow. Show hides the lobby's
 * heroes if asked, opens the box, fills it and reports; Hide brings the heroes back. Subclasses
 * extend these or replace BuyOnClick and Report, which are reached virtually.
 */
#include "shop/popups/offer_popup.h"

#include "online/commerce/purchase_redirector.h"
#include "ui/links/lobby_view.h"

namespace Marbeck::ScriptsUIScene {

void OfferPopup::Init() {
  OnButton("BuyButton", [this] { BuyOnClick(); });
  OnButton("CancelButton", [this] { Hide(); }, SoundName::CloseBtClick);
  OnButton("CloseButton", [this] { Hide(); }, row_.closeSound);
}

void OfferPopup::Show() {
  if (row_.hidesHeroes) Service<LobbyView>().HideHeroes();
  OfferBox::Show();
  // Listed on every showing, because the host may have switched the edition since the box was made.
  if (row_.listsItems) ListItems(row_.offer);
  ShowBuyShine();
  FillOffer(row_.offer);
  Report(GiftEventType::Show);
}

void OfferPopup::ShowBuyShine() {
  // Outside-review shine is left to HideBuyEffectForReview; the other two values give a fixed on
  // or off.
  if (row_.shine == BuyShine::OutsideReview) return HideBuyEffectForReview();
  SetBuyEffectShown(row_.shine == BuyShine::Always);
}

void OfferPopup::Hide() {
  if (row_.hidesHeroes) Service<LobbyView>().ShowHeroes();
  OfferBox::Hide();
}

void OfferPopup::BuyOnClick() {
  Report(GiftEventType::Click);
  PurchaseRedirector::OpenCashPurchase(row_.offer, row_.entry);
}

void OfferPopup::Report(GiftEventType step) {
  if (row_.event) CollectInfoEvent::SendGiftEvent(*row_.event, step);
}

}  // namespace Marbeck::ScriptsUIScene
