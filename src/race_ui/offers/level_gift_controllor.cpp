/*
 * Presents one gift, either free or sold for cash, over a paused race. The three-argument Show
 * stores the offer and its handler, opens the box and may start a countdown that blocks the ways
 * out. Both kinds of gift are handed over by GetGiftPayCallBack, and Hide ends the countdown and
 * resumes the race.
 */
#include "race_ui/offers/level_gift_controllor.h"

#include "data/profile/player_data.h"
#include "online/commerce/purchase_redirector.h"
#include "platform/ui/text.h"
#include "race/flow/game_controller.h"
#include "race_ui/countdown/three_two_one.h"
#include "shop/offer_events.h"
#include "shop/offer_grants.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr OfferButtons kButtons{.cancel = {-90, -136}, .buy = {114, -136}, .buyAlone = {60, -124}};

void AllowBackKey(bool isAllowed) {
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = isAllowed;
}

void Report(std::string state) {
  SendStateEvent(CollectInfoEvent::EventType::Gift_Light, std::move(state));
}

}  // namespace

LevelGiftControllor::LevelGiftControllor() : OfferBox(kButtons) {}

void LevelGiftControllor::Init() {
  RegisterInstance();
  OnButton("BuyButton", [this] { BuyOnClick(); });
  OnButton("CancelButton", [this] { CancelOnClick(); });
  OnButton("CloseButton", [this] { CancelOnClick(); }, SoundName::CloseBtClick);
}

void LevelGiftControllor::Show(PayType payItemType, GiftBuyEventHandler e, bool showCountDown) {
  // Both fields have to be set before the module opens, because the other Show fills the box from
  // payJsonType.
  payJsonType = payItemType;
  GiftBuyEvent = std::move(e);
  ShowModule(UISceneModuleType::LevelGift);
  // Starts last, since Show turns the close button on for a paid gift and the countdown has to
  // turn it off again.
  if (showCountDown) StartRoutine(CountDownIE());
}

void LevelGiftControllor::Show() {
  OfferBox::Show();
  FillOffer(payJsonType);
  ListItems(payJsonType);
  HideBuyEffectForReview();
  SetIcon("BuyButton", IsFree() ? "button_amber" : "button_grey");
  SetShown("CloseButton", !IsFree());
  PlaySound(SoundName::ZerandorKuizeng);
  Report("Popups");
}

Routine LevelGiftControllor::CountDownIE() {
  AllowBackKey(false);
  SetShown("CloseButton", false);
  SetShown("tranCountDown", true);
  co_await CountThreeTwoOne(Part<Text>("tranCount"), 1.2f, 0.6f);
  CountDownIECall();
}

/// The free gift can only be taken, so it keeps its ways out closed.
void LevelGiftControllor::CountDownIECall() const {
  SetShown("tranCountDown", false);
  if (IsFree()) return;
  AllowBackKey(true);
  SetShown("CloseButton", true);
}

void LevelGiftControllor::StopCountDown() {
  StopAllRoutines();
  CountDownIECall();
  // CountDownIECall leaves the back key off for a free gift. The flag is shared beyond this box,
  // so it has to be on again when the box goes.
  AllowBackKey(true);
}

void LevelGiftControllor::BuyOnClick() {
  if (IsFree()) return GetGiftPayCallBack("Success");
  StopCountDown();
  PurchaseRedirector::OpenCashPurchase(payJsonType, "level_gift");
  Report("Confirmation times");
}

void LevelGiftControllor::GetGiftPayCallBack(std::string_view result) {
  if (result != "Success") return;
  PlayerData& profile = PlayerData::Instance();
  // Marks the level's gift as taken, whether it was free or paid.
  profile.SetYizeGiftGetedState(profile.GetSelectedLevel(), true);
  if (!IsFree()) Report("Payment times");
  GrantOfferItems(payJsonType, "Level Gift", std::string(EnumName(payJsonType)) + "_");
  Hide();
  // The handler is cleared before it runs, so it runs once per gift, and one that opens this box
  // again doesn't lose its new handler. By then the race has resumed.
  if (const auto onTaken = std::exchange(GiftBuyEvent, nullptr)) onTaken();
}

void LevelGiftControllor::Hide() {
  StopCountDown();
  GameController::Instance()->ResumeGame();
  OfferBox::Hide();
}

}  // namespace Marbeck::ScriptsUI
