#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// What a gift's caller wants done once the gift has been bought.
using GiftBuyEventHandler = std::function<void()>;

/// Where an offer's buttons stand when it has a cancel button, and where the buy button stands without one.
struct OfferButtons {
  Vec2 cancel;
  Vec2 buy;
  Vec2 buyAlone;
};

/// A box that presents an offer, with the parts of the template "Shop/OfferBox": Title, Desc1, Desc2, Hint1, Hint2,
/// Items, BuyButton, CancelButton and CloseButton.
class OfferBox : public PopupBox {
 public:
  void Show() override;
  void Hide() override;
  void SetCancelBt(bool state);

 protected:
  /// Without `buttons` they stay where the template has them. A box may have another name for its `buyButton`.
  explicit OfferBox(std::optional<OfferButtons> buttons = std::nullopt, std::string buyButton = "BuyButton")
      : buttons_(buttons), buyButton_(std::move(buyButton)) {}

  /// False from the moment the box starts to leave.
  bool IsOpen() const { return isOpen_; }
  /// Like `OnClick`, but a box that is leaving ignores the click, so that a double tap counts once.
  void OnButton(std::string_view button, std::function<void()> handler, SoundName sound = SoundName::ButtonClick);

  /// Fills the hints, the descriptions and the buttons from the offer configuration.
  void FillOffer(PayType offer);
  /// Names the price on the buy button, unless the offer filled in isn't sold.
  void SetBuyLabel(std::string_view text) const;
  /// Shows the offer's title and its items, with coins and diamonds as piles.
  void ListItems(PayType offer);
  /// Fills one slot for each icon and hides the others.
  void FillSlots(const std::vector<std::string>& icons, const std::vector<int>& counts, std::string_view countPrefix);
  /// The edition `ShenHe` does without the buy button's shine.
  void HideBuyEffectForReview();
  void SetBuyEffectShown(bool shown);
  /// Says in the second hint, while the box is open, that the wallet left its purchase unanswered, until the box is
  /// filled again. For a `PriceOrder`'s `onNoAnswer`.
  std::function<void()> NoAnswerNotice();

 private:
  void ShowWhetherSold(bool isSold);

  std::optional<OfferButtons> buttons_;
  std::string buyButton_;
  bool isOpen_ = false;
  bool isSold_ = true;
};

}  // namespace Marbeck::ScriptsUIScene
