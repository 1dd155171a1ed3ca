#pragma once

#include <vector>

#include "activities/achievements/achievement_item.h"
#include "activities/view_parts.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsUIScene {

/// Lists the achievement chains, those that can be claimed first.
class AchievementControllor : public LobbyPopupBox, public Registered<AchievementControllor> {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void Show() override;

 private:
  void OnDisabled() override;
  void InitData();
  void AddRow(int index);
  void RefreshData() const;
  Vec3 PlaceOf(std::size_t rank) const;
  void SortAchievementItem();
  void MoveItemPosAfterGet(const AchievementItem& claimedRow);
  /// The effects stay where the row was, while it slides away.
  Routine PlayRewardEffects(Vec3 where);

  float ItemLength = 115;
  RowCloner rows_;
  std::vector<Handle<AchievementItem>> AchievementItemList;
};

}  // namespace Marbeck::ScriptsUIScene
