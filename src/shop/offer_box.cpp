/*
 * Drives the buttons, hints and item slots of a box that presents one offer, for the boxes derived
 * from it. Two flags steer it: one says whether the box takes taps, the other whether the offer
 * filled in is sold. `Show` resets both, so an offer has to be filled in after it; `FillOffer`
 * then settles the second flag, on which the price label and the shine depend, so those come last.
 */
#include "shop/offer_box.h"

#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_json_data.h"
#include "shop/offers/pay_ui_configurator.h"
#include "ui/icons/data_sprite.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUIScene {

void OfferBox::Show() {
  isOpen_ = true;
  // Until the offer is filled in, as the box may have shown another one before.
  isSold_ = true;
  PopupBox::Show();
}

void OfferBox::Hide() {
  // Cleared before the base class starts to hide the box, so that a tap arriving meanwhile is
  // already ignored.
  isOpen_ = false;
  PopupBox::Hide();
}

void OfferBox::SetCancelBt(bool state) {
  SetShown("CancelButton", state);
  // Without positions of its own the box keeps the template's layout, and only the cancel button's
  // visibility changes.
  if (!buttons_) return;
  Part("CancelButton").SetLocalPosition({buttons_->cancel, 0});
  Part(buyButton_).SetLocalPosition({state ? buttons_->buy : buttons_->buyAlone, 0});
}

void OfferBox::OnButton(std::string_view button, std::function<void()> handler, SoundName sound) {
  OnSilentClick(button, [this, sound, handler = std::move(handler)] {
    // Checked at the tap, not at registration, and before the sound, so that an ignored tap is
    // silent too.
    if (!isOpen_) return;
    PlaySound(sound);
    handler();
  });
}

void OfferBox::FillOffer(PayType offer) {
  const PayUIConfigurator::Elements elements{.Hint1 = &Part<Text>("Hint1"),
                                             .Hint2 = &Part<Text>("Hint2"),
                                             .Desc1 = &Part<Text>("Desc1"),
                                             .Desc2 = &Part<Text>("Desc2"),
                                             .GetBt = &Part<Text>(buyButton_ + "/Label"),
                                             .btArea = &Part<TouchArea>(buyButton_)};
  PayUIConfigurator::PayUIConfig(offer, elements, [this](bool state) { SetCancelBt(state); });
  // Comes after the configurator, which is handed the same label and touch area, so that the sold
  // state has the last word on the button.
  ShowWhetherSold(CommerceRules::CanBeBought(offer));
}

void OfferBox::SetBuyLabel(std::string_view text) const {
  if (isSold_) SetText(buyButton_ + "/Label", std::string(text));
}

// An offer that isn't sold keeps its box, to show what it holds, but its button is grey and takes no tap.
void OfferBox::ShowWhetherSold(bool isSold) {
  isSold_ = isSold;
  Part<Button>(buyButton_).SetInteractable(isSold);
  if (!isSold) SetBuyEffectShown(false);
}

void OfferBox::ListItems(PayType offer) {
  PayJsonData& offers = PayJsonData::Instance();
  SetText("Title", offers.GetGiftTitle(offer));
  std::vector<std::string> icons = offers.GetGiftItemsIconArr(offer);
  for (std::string& icon : icons) {
    // Turns "coin_icon" into "coin_2" and "jewel_icon" into "jewel_2"; other icons keep their
    // names.
    if (icon == "coin_icon" || icon == "jewel_icon") icon = ReplaceAll(icon, "icon", "2");
  }
  FillSlots(icons, offers.GetGiftItemsCountsArr(offer), "X");
}

void OfferBox::FillSlots(const std::vector<std::string>& icons, const std::vector<int>& counts,
                         std::string_view countPrefix) {
  const std::vector<SceneObject*>& slots = Part("Items").Children();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The shorter list decides: with 4 slots, 3 icons and 2 counts, slots 0 and 1 are filled and
    // the others hidden. This also keeps the indexing below within both lists; items beyond the
    // last slot aren't shown.
    slots[i]->SetActive(i < std::min(icons.size(), counts.size()));
    if (!slots[i]->ActiveSelf()) continue;
    ScriptsUI::SetIcon(*slots[i]->Find("Icon"), icons[i]);
    slots[i]->Find<Text>("Count")->text = std::string(countPrefix) + std::to_string(counts[i]);
  }
}

std::function<void()> OfferBox::NoAnswerNotice() {
  // The notice can run long after the purchase began, so it holds a handle instead of `this` and
  // does nothing once the box is gone or closed.
  return [box = Handle<OfferBox>(this)] {
    if (!box || !box->IsOpen()) return;
    box->Part<Text>("Hint2").text = "The wallet hasn't answered. Tap again to finish.";
    box->SetShown("Hint2", true);
  };
}

void OfferBox::HideBuyEffectForReview() {
  // In the other editions this turns the shine on, provided that the offer is sold.
  SetBuyEffectShown(!IsEdition(PayVersionItemType::ShenHe));
}

void OfferBox::SetBuyEffectShown(bool shown) {
  SetShown(buyButton_ + "/UI_libao01_hg", shown && isSold_);
}

}  // namespace Marbeck::ScriptsUIScene
