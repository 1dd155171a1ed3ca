/*
 * Grants the rewards of a race's new stars, then presents them one by one, followed by the level's
 * bags. SaveData does the granting and sets the range from iCurStarCount to iStarCount; Show and
 * the button presses only walk through that range and give nothing. So SaveData has to run before
 * Show, or the box goes by the range it had before. When the stars are used up, ShowNextGift takes
 * bags from a queue, and an empty queue hides the box.
 */
#include "race_ui/offers/game_passed_gfit_controllor.h"

#include <fmt/core.h>

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/render/particles/particle_system.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/text.h"
#include "race/flow/game_data.h"
#include "race_ui/ending/game_ending_score_controllor.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_json_data.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using Event = CollectInfoEvent::EventType;

constexpr OfferButtons kButtons{.cancel = {-85, -115}, .buy = {72, -115}, .buyAlone = {0, -115}};
constexpr const char* kStarWords[] = {"one", "two", "three"};
constexpr float kItemsSeconds = 1.2f;
constexpr int kLastGuidedLevel = 3;

struct StarReward {
  std::string name;
  ItemType item;
  std::string icon;
  int count;
};

// An entry has four fields split by '=': name, item type, icon and count. An entry with another
// number of fields or an unknown type is left out without harming the others, and an unreadable
// count becomes 0.
std::vector<StarReward> RewardsOf(int star, int level) {
  // The pieces that Split returns are views into this string, so it has to outlive the loop.
  const std::string entries = LevelData::Instance().GetLevelAwardStarStr(star, level);
  std::vector<StarReward> rewards;
  for (const std::string_view entry : Split(entries, '|')) {
    const std::vector<std::string_view> fields = Split(entry, '=');
    const auto item = fields.size() == 4 ? ParseEnum<ItemType>(fields[1]) : std::nullopt;
    if (!item) continue;
    rewards.push_back({std::string(fields[0]), *item, std::string(fields[2]), ParseInt(fields[3]).value_or(0)});
  }
  return rewards;
}

bool HasATypeBag(int level) {
  return PlatformSetting::GetOrCreate().IsATypeBag() && level == 1;
}

bool HasBTypeBag(int level) {
  return PlatformSetting::GetOrCreate().IsBTypeBag() && (level == 1 || level == 3);
}

}  // namespace

GamePassedGfitControllor::GamePassedGfitControllor() : OfferBox(kButtons, "GetButton") {}

void GamePassedGfitControllor::Init() {
  RegisterInstance();
  OnButton("GetButton", [this] { GetOnClick(); });
  OnButton("CancelButton", [this] { CloseOnClick(); }, SoundName::CloseBtClick);
  OnButton("CloseButton", [this] { CloseOnClick(); }, SoundName::CloseBtClick);
}

void GamePassedGfitControllor::SaveData() {
  PlayerData& profile = PlayerData::Instance();
  iCurLevel = profile.GetSelectedLevel();
  iStarCount = GameData::Instance()->StarCount;
  // With a record of 1 and a race of 3 stars this gives 2, so stars 2 and 3 pay. With a record of
  // 3 and a race of 2 it gives 3, which is past iStarCount: nothing pays and the record isn't
  // lowered.
  iCurStarCount = std::clamp(profile.GetLevelStarState(iCurLevel), 0, iStarCount) + 1;
  if (HasStarLeft()) profile.SetLevelStarState(iCurLevel, iStarCount);
  // A star of a level pays once.
  for (int star = iCurStarCount; star <= iStarCount; ++star) {
    const std::vector<StarReward> rewards = RewardsOf(star, iCurLevel);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      // The last argument tells apart the entries of one star: the first two of star 3 in level 2
      // are L2_S3_0 and L2_S3_1.
      VelmoraWalletItem::AddItem(rewards[i].item, rewards[i].count, "Game Passed Gift",
                                 fmt::format("L{}_S{}_{}", iCurLevel, star, i));
    }
  }
}

void GamePassedGfitControllor::Show() {
  OfferBox::Show();
  iCurLevel = PlayerData::Instance().GetSelectedLevel();
  CollectBags();
  ShowNextGift();
}

// The order of the calls below is the order in which the bags are shown. Bags left over from an
// earlier showing are dropped first.
void GamePassedGfitControllor::CollectBags() {
  bagsToCome_.clear();
  const auto offerIfSold = [this](bool applies, PayType offer, Event event) {
    if (applies && CommerceRules::CanBeBought(offer)) bagsToCome_.push_back({offer, event});
  };
  offerIfSold(HasBTypeBag(iCurLevel), PayType::RewardsGift5Stars, Event::Gift_5Start);
  offerIfSold(HasATypeBag(iCurLevel), PayType::RewardsGift4Stars, Event::Gift_4Star);
  offerIfSold(LevelData::Instance().GetPassGameGiftState(iCurLevel), PayType::RewardsGift3Stars, Event::Gift_3Start);
}

void GamePassedGfitControllor::ShowNextGift() {
  HasStarLeft() ? SetStarGiftBox() : SetPassedGiftBox();
}

void GamePassedGfitControllor::SetStarGiftBox() {
  std::vector<std::string> icons;
  std::vector<int> counts;
  std::string list;
  for (const StarReward& reward : RewardsOf(iCurStarCount, iCurLevel)) {
    icons.push_back(reward.icon);
    counts.push_back(reward.count);
    list += fmt::format("{}{} {}", list.empty() ? "" : "、", reward.count, reward.name);
  }
  FillSlots(icons, counts, "+");
  // kStarWords has three entries, so iCurStarCount has to be from 1 to 3 here.
  SetText("Hint1", fmt::format("Win with {} star to receive, limit once", kStarWords[iCurStarCount - 1]));
  SetText("Hint2", list);
  SetCancelBt(false);
  SetShown("CloseButton", false);
  ShowClosedGift(fmt::format("{} Star Reward", iCurStarCount), fmt::format("giftbox_star{}", iCurStarCount));
}

void GamePassedGfitControllor::SetPassedGiftBox() {
  if (bagsToCome_.empty()) return Hide();
  // The bag leaves the queue as it is shown, so the next call moves on to the one behind it. Its
  // offer and event are kept for the button press.
  passGameGiftJsonTpye = bagsToCome_.front().offer;
  bagEvent_ = bagsToCome_.front().event;
  bagsToCome_.pop_front();
  CollectInfoEvent::SendGiftEvent(bagEvent_, GiftEventType::Show);
  CollectInfoEvent::SendGiftEvent(bagEvent_, GiftEventType::Auto);
  FillOffer(passGameGiftJsonTpye);
  SetShown("CloseButton", true);
  ShowClosedGift(PayJsonData::Instance().GetGiftTitle(passGameGiftJsonTpye), "giftbox_pay");
}

void GamePassedGfitControllor::ShowClosedGift(std::string title, std::string_view icon) {
  SetBoxTitle(std::move(title));
  SetIcon("imageGiftBoxIcon", icon);
  SetShown("goGiftBox", true);
  SetShown("goGiftItems", false);
  // A press on a bag turns the button off, so each new gift has to turn it on again.
  SetTouchable("GetButton", true);
  // Stars and bags alike take their hint colours from the three-star offer.
  Part<Text>("Hint1").color = PayJsonData::Instance().GetHintText1Color(PayType::RewardsGift3Stars);
  Part<Text>("Hint2").color = PayJsonData::Instance().GetHintText2Color(PayType::RewardsGift3Stars);
}

void GamePassedGfitControllor::GetOnClick() {
  if (!HasStarLeft()) {
    // The bags aren't on sale: pressing one is only reported.
    SetTouchable("GetButton", false);
    return CollectInfoEvent::SendGiftEvent(bagEvent_, GiftEventType::Click);
  }
  // A press while items are showing skips the rest of their wait. The routine has to be stopped
  // first, or it would call PassStar as well and a star would go by unseen. With stars 2 and 3
  // new, a second press within 1.2 seconds leaves star 2 and opens star 3 at once.
  StopAllRoutines();
  if (IsShowingItems) PassStar();
  // Past the last star a bag is on show, which isn't sold: its items aren't shown as if they had been given.
  if (HasStarLeft()) StartRoutine(ShowAwardItemIE());
}

Routine GamePassedGfitControllor::ShowAwardItemIE() {
  IsShowingItems = true;
  PlaySound(SoundName::CoinCollision);
  SetShown("goGiftBox", false);
  SetShown("goGiftItems", true);
  Part<ParticleSystem>("getParticle").Play();
  co_await WaitSeconds(kItemsSeconds);
  PassStar();
}

void GamePassedGfitControllor::PassStar() {
  IsShowingItems = false;
  Part<ParticleSystem>("getParticle").Stop();
  ++iCurStarCount;
  ShowNextGift();
}

/// Declining a bag leads on to the next only where the A-type bag applies.
void GamePassedGfitControllor::CloseOnClick() {
  // The chain of bags ends by itself, since SetPassedGiftBox hides the box once none is left.
  HasATypeBag(iCurLevel) ? SetPassedGiftBox() : Hide();
}

void GamePassedGfitControllor::Hide() {
  if (auto* result = GameEndingScoreControllor::Instance()) result->SetButtonEnable(true);
  OfferBox::Hide();
  ShowGuideIfDue();
}

/// The steps point at the result box's buttons, so they wait for a race that has one; the lobby has this box too.
void GamePassedGfitControllor::ShowGuideIfDue() const {
  if (iCurLevel > kLastGuidedLevel || !GameEndingScoreControllor::Instance()) return;
  // Level 1 points to the next button, levels 2 and 3 to the close button.
  const auto step = iCurLevel == 1 ? UIGuideType::GameEndingScoreNextGuide : UIGuideType::GameEndingScoreCloseGuide;
  if (PlayerData::Instance().GetUIGuideState(step)) UIGuideControllor::Instance()->Show(step);
}

}  // namespace Marbeck::ScriptsUI
