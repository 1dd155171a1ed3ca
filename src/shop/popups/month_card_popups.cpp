/*
 * Runs the box that sells the month card and the one that pays out its diamonds. A claim asks the
 * payment client to add the amount, and the profile is marked only once a successful answer
 * arrives. Either box, when hidden after being opened from LevelInfo, lets the gift chain
 * continue.
 */
#include "shop/popups/month_card_popups.h"

#include <utility>

#include "data/profile/player_data.h"
#include "online/commerce/velmora_payment_client.h"
#include "platform/text/date_time.h"
#include "shop/gifts/gift_chain.h"
#include "shop/offer_events.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Event = CollectInfoEvent::EventType;

constexpr int kMonthlyDiamonds = 400;

constexpr OfferRow kMonthCard{
    .offer = PayType::MonthCardGift,
    .entry = "month_card_gift",
    .listsItems = true,
    .shine = BuyShine::Always,
};

void MarkClaimed(int month) {
  PlayerData& profile = PlayerData::Instance();
  profile.SetMonthCardGiftRewardsState(true);
  profile.SetBuyMonthCardDate(month);
  profile.SaveData();
  SendStateEvent(Event::Reward_MonthCard, "Confirmation times");
}

}  // namespace

MonthCardGiftControllor::MonthCardGiftControllor() : OfferPopup(kMonthCard) {}

void MonthCardGiftControllor::Hide() {
  OfferPopup::Hide();
  if (preBoxType == UISceneModuleType::LevelInfo) GiftChain::OpenAfterMonthCard();
}

// Replaces the base reporting, so the row needs no event. Every step other than Show is sent as a
// confirmation.
void MonthCardGiftControllor::Report(GiftEventType step) {
  SendStateEvent(Event::Gift_MonthCardGift, step == GiftEventType::Show ? "Popups" : "Confirmation times");
}

void MonthCardGiftRewardControllor::Init() {
  SetText("Amount", "X" + std::to_string(kMonthlyDiamonds));
  OnButton("GetButton", [this] { GetOnClick(); });
  OnButton("CloseButton", [this] { Hide(); });
}

void MonthCardGiftRewardControllor::Show() {
  OfferBox::Show();
  // Fixes the month for the whole claim: a box shown on 31 January and tapped after midnight still
  // claims January, with month 1 and "01" ending the yyyyMM text.
  shownIn_ = DateTime::Now();
  SendStateEvent(Event::Reward_MonthCard, "Popups");
}

void MonthCardGiftRewardControllor::Hide() {
  OfferBox::Hide();
  if (preBoxType == UISceneModuleType::LevelInfo) GiftChain::OpenAfterMonthCard();
}

void MonthCardGiftRewardControllor::GetOnClick() {
  // Sets the flag and tests its former value in one step, so further taps are ignored until an
  // answer, good or bad, clears it.
  if (std::exchange(isClaiming, true)) return;
  const auto onAnswer = [box = Handle<MonthCardGiftRewardControllor>(this), month = shownIn_.Month()](bool success,
                                                                                                      int) {
    // Comes before the box test, because a successful claim has to be recorded even if the box no
    // longer exists.
    if (success) MarkClaimed(month);
    if (!box) return;
    box->isClaiming = false;
    if (success && box->IsOpen()) box->Hide();
  };
  const std::string bizNo = VelmoraPaymentClient::BuildWalletBizNo("MONTH_CARD_ADD", shownIn_.ToString("yyyyMM"));
  VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal("add", kMonthlyDiamonds, bizNo, "Month Card Reward", nullptr,
                                                          onAnswer);
}

}  // namespace Marbeck::ScriptsUIScene
