/*
 * Builds the shield offer by handing one constant row of layout and event data to the base popup.
 * Showing reports the activation before the base opens, and hiding resumes the race before the
 * base closes.
 */
#include "race_ui/offers/protect_shield_controllor.h"

#include "race/flow/game_controller.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr OfferRow kShieldGift{
    .offer = PayType::SheildGift,
    .entry = "protect_shield",
    .event = CollectInfoEvent::EventType::Gift_Shield,
    .buttons = OfferButtons{.cancel = {-50, -124}, .buy = {128, -124}, .buyAlone = {100, -124}},
    .listsItems = true,
    .closeSound = SoundName::CloseBtClick,
};

}  // namespace

ProtectShieldControllor::ProtectShieldControllor() : OfferPopup(kShieldGift) {}

void ProtectShieldControllor::Show() {
  Report(GiftEventType::Activate);
  OfferPopup::Show();
}

void ProtectShieldControllor::Hide() {
  GameController::Instance()->ResumeGame();
  OfferPopup::Hide();
}

}  // namespace Marbeck::ScriptsUI
