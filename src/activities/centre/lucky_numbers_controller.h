#pragma once

#include "activities/centre/activity_controllor.h"
#include "activities/view_parts.h"

namespace Marbeck::ScriptsUIScene {

/// The reward for an endless run whose distance ends in one lucky number.
class LuckyNumbersItem : public ItemGame {
 public:
  void Init(int id);
  /// Gives whether the reward can be claimed.
  bool ShowState() const;

  Signal<> claimed;

 private:
  bool IsEarned() const;
  void Claim();

  LuckyNumbersType luckyNumbersType = LuckyNumbersType::One;
  int AwardType = 0;
  int AwardCount = 0;
};

/// Lists the lucky numbers.
class LuckyNumbersController : public ActivityBox {
 public:
  LuckyNumbersController() : ActivityBox(UISceneModuleType::LuckyNumbers, /*row=*/1) {}

  void Describe(Fields& fields) override;

 private:
  void Build() override;
  int ShowState() override;

  float ySpacing = 85;
  RowCloner rows_;
};

}  // namespace Marbeck::ScriptsUIScene
