/*
 * Offers a gift pack for each of five target levels and lets each be claimed once. ShowState first
 * brings the profile's lists into shape, then has each row work out its state and counts those
 * that can be claimed. A claim marks the pack as taken, adds its rewards and saves, then raises a
 * signal that makes the whole box refresh.
 */
#include "activities/centre/clearance_red_paper.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/stored_list.h"
#include "data/profile/player_data.h"
#include "data/tables/activity_data.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/fields.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int kPackCount = 5;
constexpr float kFirstRowY = 100;

/// An effect of a claim, and the pause before it.
struct EffectStep {
  float seconds;
  const char* effect;
};

// Each pause starts when the one before it ends, so these effects begin 0.1, 1.3 and 1.5 seconds
// after the first one.
constexpr EffectStep kLaterEffects[] = {{0.1f, "PackParticle"}, {1.2f, "RewardParticle"}, {0.2f, "FrameParticle"}};

int TargetLevelOf(int row) {
  // The table holds the level as text; text that is not a number counts as level 0.
  return ParseInt(ClearanceRedPaperData::Instance().GetTargetLevel(row)).value_or(0);
}

/// Starts the profile's lists on first use, and mends those that don't fit the table.
void PrepareStoredLists() {
  PlayerData& player = PlayerData::Instance();
  std::vector<int> targets;
  for (int row = 1; row <= kPackCount; ++row) targets.push_back(TargetLevelOf(row));
  // Runs once per profile: the flag keeps later calls from wiping the record of claimed packs.
  if (!player.GetClearanceRedInit()) {
    player.SetClearanceRedState({});
    player.SetClearanceRedAlreadyIsGet({});
    player.SetClearanceRedInit(true);
  }
  // The stored targets may be in another order than the table's, since rows look up their place by
  // target. They are replaced only when the values themselves differ.
  if (!std::ranges::is_permutation(player.GetClearanceRedIds(), targets)) player.SetClearanceRedIds(targets);
  player.SetClearanceRedState(Resized(player.GetClearanceRedState(), kPackCount));
  player.SetClearanceRedAlreadyIsGet(Resized(player.GetClearanceRedAlreadyIsGet(), kPackCount));
}

}  // namespace

void ClearanceRedPaperItem::Init(int row) {
  row_ = row;
  targetLevelId = TargetLevelOf(row);
  SetText("TargetLevelText", "Complete " + std::to_string(targetLevelId));
  const std::vector<int> types = ClearanceRedPaperData::Instance().GetAwardType(row);
  const std::vector<int> counts = ClearanceRedPaperData::Instance().GetAwardCount(row);
  const SceneObject& slots = Part("Awards");
  for (int i = 0; i < slots.ChildCount(); ++i) {
    // Slots beyond the pack's number of awards are hidden: with two awards, the third slot and
    // those after it are switched off.
    slots.Child(i)->SetActive(i < std::ssize(types));
    if (i < std::ssize(types)) ShowReward(*slots.Child(i), types[i], counts.at(i));
  }
  OnClick("GetButton", [this] { Claim(); }, SoundName::CashMachine);
}

bool ClearanceRedPaperItem::SetBtnState() {
  PlayerData& player = PlayerData::Instance();
  const std::vector<int> targets = player.GetClearanceRedIds();
  // PrepareStoredLists must have run, so that the target is in the list; otherwise this index
  // would lie past its end.
  index = static_cast<int>(std::ranges::find(targets, targetLevelId) - targets.begin());
  const bool isClaimed = player.GetClearanceRedAlreadyIsGet(index) != 0;
  // The current level has to be beyond the target: a pack for level 10 opens when the player has
  // reached level 11. The mark is kept in the profile until the pack is claimed.
  if (!isClaimed && targetLevelId < player.GetCurrentChallengeLevel()) player.SetClearanceRedState(index, 1);
  isClaimable_ = !isClaimed && player.GetClearanceRedState(index) != 0;
  SetShown("GetButton", isClaimable_);
  SetShown("BeforeGet", !isClaimable_);
  SetIcon("BeforeGet", isClaimed ? "after_get" : "un_finish_gray");
  SetIcon("Pack", isClaimed ? "chest_open" : "chest_closed");
  return isClaimable_;
}

void ClearanceRedPaperItem::Claim() {
  // The flag changes only in SetBtnState, which the refresh after a claim calls, so a second click
  // finds it false.
  if (!isClaimable_) return;
  {
    // The level's rewards are taken once, and reach the file in one write with the mark that says so.
    PlayerData& player = PlayerData::Instance();
    const auto held = player.HoldSaves();
    player.SetClearanceRedState(index, 0);
    // This mark outlasts the claim: SetBtnState tests it first, so the pack doesn't open again
    // although the level stays passed.
    player.SetClearanceRedAlreadyIsGet(index, 1);
    const std::vector<int> types = ClearanceRedPaperData::Instance().GetAwardType(row_);
    const std::vector<int> counts = ClearanceRedPaperData::Instance().GetAwardCount(row_);
    for (std::size_t i = 0; i < types.size(); ++i) {
      VelmoraWalletItem::AddItem(static_cast<ItemType>(types[i]), counts.at(i), "Clearance Red Paper",
                                 fmt::format("L{}_{}", targetLevelId, i));
    }
    player.SaveData();
  }
  // Raised after the block, when the hold on saving has ended, because the listener saves and
  // redraws.
  claimed.Raise();
  StartRoutine(PlayEffects());
}

Routine ClearanceRedPaperItem::PlayEffects() {
  PlayEffect(Part("OnClickParticle"));
  for (const EffectStep& step : kLaterEffects) {
    co_await WaitSeconds(step.seconds);
    PlayEffect(Part(step.effect));
  }
}

void ClearanceRedPaper::Describe(Fields& fields) {
  fields("ItemLength", ItemLength);
}

void ClearanceRedPaper::Build() {
  for (int i = 0; i < kPackCount; ++i) {
    // The first row lies at 100 and the fifth at 100 - 4 * 110 = -340 with the default ItemLength.
    // Positions count from 0, table rows from 1.
    auto& row = rows_.Add<ClearanceRedPaperItem>("clearanceRedPaperItem", Part("Content"),
                                                 "ClearanceRePaperItem" + std::to_string(i),
                                                 {0, kFirstRowY - ItemLength * static_cast<float>(i), 0});
    row.Init(i + 1);
    row.claimed.Connect(this, [this] { SaveAndRefresh(); });
  }
}

int ClearanceRedPaper::ShowState() {
  PrepareStoredLists();
  const auto rows = Object().AllInChildren<ClearanceRedPaperItem>();
  // SetBtnState redraws its row as well as answering, so each row must be visited; a search that
  // stops at the first hit would leave the rest out of date.
  return static_cast<int>(std::ranges::count_if(rows, &ClearanceRedPaperItem::SetBtnState));
}

}  // namespace Marbeck::ScriptsUIScene
