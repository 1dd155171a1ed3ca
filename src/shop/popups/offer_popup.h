#pragma once

#include <optional>
#include <string_view>

#include "online/collect_info_event.h"
#include "shop/offer_box.h"

namespace Marbeck::ScriptsUIScene {

/// When a pop-up's buy button shines.
enum class BuyShine { OutsideReview, Always, Never };

/// All that tells one pop-up from another, besides its picture.
struct OfferRow {
  PayType offer;
  /// Names the pop-up to the purchase entry.
  std::string_view entry;
  std::optional<CollectInfoEvent::EventType> event;
  std::optional<OfferButtons> buttons;
  bool listsItems = false;
  /// The lobby's heroes are out of sight while it is shown.
  bool hidesHeroes = false;
  BuyShine shine = BuyShine::OutsideReview;
  SoundName closeSound = SoundName::ButtonClick;
};

/// A pop-up that sells one offer, for money unless it overrides `BuyOnClick`. Money grants nothing here: what it
/// buys arrives as the wallet's new balance.
class OfferPopup : public OfferBox {
 public:
  explicit OfferPopup(const OfferRow& row) : OfferBox(row.buttons), row_(row) {}

  void Init() override;
  void Show() override;
  void Hide() override;

 protected:
  virtual void BuyOnClick();
  virtual void Report(GiftEventType step);

 private:
  void ShowBuyShine();

  OfferRow row_;
};

}  // namespace Marbeck::ScriptsUIScene
