/*
 * Shows one row per achievement chain and keeps the order, the positions and the lobby's count of
 * claimable rows up to date. InitData lets the check manager prepare the profile, adds the rows
 * that are needed and has each read its slot. Progress in the lobby only refreshes the rows'
 * contents; they are sorted when the box is shown and after a claim.
 */
#include "activities/achievements/achievement_controllor.h"

#include <algorithm>

#include "activities/achievements/achievement_check_manager.h"
#include "data/profile/player_data.h"
#include "lobby/home/main_interface_controllor.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/ui/scroll_list.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr float kFirstRowY = 110;
constexpr float kSlideOutX = 1500;
constexpr float kSlideSeconds = 0.2f;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kSecondEffectDelaySeconds = 0.05f;

}  // namespace

void AchievementControllor::Describe(Fields& fields) {
  fields("ItemLength", ItemLength);
}

void AchievementControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  AchievementCheckManager::Instance().progressed.Connect(this, [this] { RefreshData(); });
  // Another profile brings other ids, so the check manager has to be set up again before the rows
  // read their slots.
  OnProfileReplaced([this] { InitData(); });
  InitData();
}

void AchievementControllor::InitData() {
  AchievementCheckManager::Instance().Init();
  // Rows are added but not removed, and each keeps the slot it was given. Sorting changes the
  // order of the list but not its size, so the size is still the next free slot.
  const std::size_t itemCount = PlayerData::Instance().GetAchievementIds().size();
  while (AchievementItemList.size() < itemCount) AddRow(static_cast<int>(AchievementItemList.size()));
  RefreshData();
}

void AchievementControllor::AddRow(int index) {
  auto& row = rows_.Add<AchievementItem>("achievementItem", Part("Content"), "AchievementItem" + std::to_string(index),
                                         PlaceOf(index));
  row.Init(index);
  row.claimed.Connect(this, [this, &row] {
    // The order matters: the rows take on their new states before they are sorted by them. The
    // effects get a copy of the row's position from before its slide has run.
    RefreshData();
    MoveItemPosAfterGet(row);
    StartRoutine(PlayRewardEffects(row.Object().Position()));
  });
  AchievementItemList.emplace_back(row);
}

void AchievementControllor::RefreshData() const {
  int claimable = 0;
  for (AchievementItem* row : AchievementItemList) {
    row->InitData();
    if (row->IsClaimable()) ++claimable;
  }
  MainInterfaceControllor::Instance()->SetAchievementCount(claimable);
}

void AchievementControllor::Show() {
  LobbyPopupBox::Show();
  // Sorting also stops running tweens, which would otherwise pull the rows away from the places
  // set next.
  SortAchievementItem();
  for (std::size_t i = 0; i < AchievementItemList.size(); ++i) {
    AchievementItemList[i]->Object().SetLocalPosition(PlaceOf(i));
  }
  Part<ScrollList>("List").ScrollTo(0);
  SendLevelEvent(CollectInfoEvent::EventType::Achievement);
}

Vec3 AchievementControllor::PlaceOf(std::size_t rank) const {
  // With the default ItemLength, rank 0 lies at 110 and rank 2 at 110 - 2 * 115 = -120.
  return {0, kFirstRowY - ItemLength * static_cast<float>(rank), 0};
}

void AchievementControllor::SortAchievementItem() {
  std::ranges::sort(AchievementItemList, AchievementItem::CompareAchievementItem);
  // Rows that are on their way somewhere were sent there by the old order.
  for (const AchievementItem* row : AchievementItemList) Tweens::Kill(row->Object());
}

void AchievementControllor::MoveItemPosAfterGet(const AchievementItem& claimedRow) {
  SortAchievementItem();
  Tweens::LocalMoveX(claimedRow.Object(), kSlideOutX, kSlideSeconds);
  for (std::size_t i = 0; i < AchievementItemList.size(); ++i) {
    // All rows wait until the claimed one has slid out, then start one after another: rank 0 after
    // 0.2 seconds, rank 3 after 0.35. The claimed row is among them and comes back in at its new
    // rank.
    Tweens::LocalMove(AchievementItemList[i]->Object(), PlaceOf(i), kSlideSeconds)
        .SetDelay(kSlideSeconds + kStaggerSeconds * static_cast<float>(i));
  }
}

Routine AchievementControllor::PlayRewardEffects(Vec3 where) {
  Part("RewardEffects").SetPosition(where);
  PlayEffect(Part("Particle1"));
  co_await WaitSeconds(kSecondEffectDelaySeconds);
  PlayEffect(Part("Particle2"));
}

void AchievementControllor::OnDisabled() {
  // Hides both effects, so that one cut short by closing the box isn't still showing when it opens
  // again.
  SetShown("Particle1", false);
  SetShown("Particle2", false);
}

}  // namespace Marbeck::ScriptsUIScene
