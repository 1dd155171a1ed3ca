/*
 * Describes the pop-ups sold for money as rows of data, which OfferPopup copies and acts on. Each
 * constructor just passes its row along, so layout, reporting and purchase entry are changed in
 * the rows. Only the star gifts and the starter pack add behaviour, by extending Show or Hide.
 */
#include "shop/popups/cash_popups.h"

#include "platform/ui/text.h"
#include "shop/gifts/gift_chain.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Event = CollectInfoEvent::EventType;

constexpr Color kAmberHint{1, 0.6745f, 0, 1};

constexpr OfferRow kThreeStar{
    .offer = PayType::RewardsGift3Stars,
    .entry = "three_star_gift",
    .event = Event::Gift_3Start,
    .buttons = OfferButtons{.cancel = {-50, -136}, .buy = {128, -136}, .buyAlone = {50, -136}},
    .listsItems = true,
};
constexpr OfferRow kFourStar{
    .offer = PayType::RewardsGift4Stars,
    .entry = "four_star_gift",
    .event = Event::Gift_4Star,
    .buttons = OfferButtons{.cancel = {-88, -134}, .buy = {115, -134}, .buyAlone = {90, -134}},
    .listsItems = true,
};
constexpr OfferRow kPassGift{
    .offer = PayType::RewardsGift5Stars,
    .entry = "pass_gift",
    .event = Event::Gift_5Start,
    .buttons = OfferButtons{.cancel = {-50, -136}, .buy = {128, -136}, .buyAlone = {100, -136}},
    .listsItems = true,
};
constexpr OfferRow kNewPlayerGift{
    .offer = PayType::NewPlayerGift,
    .entry = "new_player_gift",
    .event = Event::Gift_NewPlayerGet,
    .buttons = kPassGift.buttons,
    .listsItems = true,
};
constexpr OfferRow kDoubleCoin{
    .offer = PayType::MultiCoin,
    .entry = "double_coin",
    .event = Event::Gift_DoubleCoin,
    .buttons = OfferButtons{.cancel = {-50, -124}, .buy = {128, -124}, .buyAlone = {100, -124}},
    .shine = BuyShine::Never,
};
// Has no event, so OfferPopup::Report sends nothing for this box.
constexpr OfferRow kRemoveAds{
    .offer = PayType::RemoveAds,
    .entry = "remove_ads",
    .buttons = OfferButtons{.cancel = {-88, -135}, .buy = {115, -135}, .buyAlone = {90, -135}},
    .hidesHeroes = true,
};

}  // namespace

ThreeStarControllor::ThreeStarControllor() : StarGiftPopup(kThreeStar) {}
FourStarControllor::FourStarControllor() : StarGiftPopup(kFourStar) {}
PassGiftControllor::PassGiftControllor() : StarGiftPopup(kPassGift) {}
NewPlayerGiftControllor::NewPlayerGiftControllor() : OfferPopup(kNewPlayerGift) {}
DoubleCoinControllor::DoubleCoinControllor() : OfferPopup(kDoubleCoin) {}
RemoveAdsController::RemoveAdsController() : OfferPopup(kRemoveAds) {}

void StarGiftPopup::Show() {
  OfferPopup::Show();
  // Done after the base Show so that the filling there can't override it. Both colours are
  // assigned explicitly, since the edition may change between showings and amber would otherwise
  // linger.
  Part<Text>("Hint1").color = IsEdition(PayVersionItemType::LiBaoHei) ? kAmberHint : kWhite;
  SetShown("Hint2", false);
}

// Cancel and close both end here, so the guide opens whether or not the pack was bought.
void NewPlayerGiftControllor::Hide() {
  OfferPopup::Hide();
  GiftChain::OpenGuide();
}

}  // namespace Marbeck::ScriptsUIScene
