#pragma once

#include "activities/centre/activity_controllor.h"
#include "activities/view_parts.h"

namespace Marbeck::ScriptsUIScene {

/// The gift pack for passing one target level.
class ClearanceRedPaperItem : public ItemGame {
 public:
  void Init(int row);
  /// Gives whether the pack can be claimed.
  bool SetBtnState();

  Signal<> claimed;

 private:
  void Claim();
  Routine PlayEffects();

  int row_ = 0;
  int targetLevelId = 0;
  /// Its place in the profile's lists.
  int index = 0;
  bool isClaimable_ = false;
};

/// Lists the gift packs for passing levels.
class ClearanceRedPaper : public ActivityBox {
 public:
  ClearanceRedPaper() : ActivityBox(UISceneModuleType::ClearanceRedPaper, /*row=*/4) {}

  void Describe(Fields& fields) override;

 private:
  void Build() override;
  int ShowState() override;

  float ItemLength = 110;
  RowCloner rows_;
};

}  // namespace Marbeck::ScriptsUIScene
