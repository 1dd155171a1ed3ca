#pragma once

#include "activities/view_parts.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsUIScene {

/// One recipe: some fruit for one item.
class ConvertItem : public ItemGame {
 public:
  void Init(int id);
  /// Reads the counts again, and gives whether there is enough fruit.
  bool InitData() const;

  Signal<> converted;

 private:
  bool HasEnough() const;
  void ConvertOnClick() const;

  ItemType itemType = ItemType::Coin;
  ItemType fruitItemType = ItemType::Apple;
  int totalCount = 0;
};

/// Turns fruit into items.
class ConvertCenterControllor : public LobbyPopupBox, public Registered<ConvertCenterControllor> {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void Show() override;
  void Back() override { Close(SoundName::ButtonClick); }

 private:
  void RefreshData() const;

  float ItemLength = 165;
  RowCloner rows_;
};

}  // namespace Marbeck::ScriptsUIScene
