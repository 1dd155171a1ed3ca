#pragma once

#include <array>

#include "platform/core/service.h"
#include "ui/boxes/item_game.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// Whether the host has switched on the activity that this module shows.
bool IsActivityOpen(UISceneModuleType module);

/// The door to one activity.
class ActivityItem : public ItemGame {
 public:
  void Init(int id);
};

/// The activity centre: four doors, each with a badge while something waits behind it.
class ActivityControllor : public LobbyPopupBox, public Registered<ActivityControllor> {
 public:
  void Init() override;
  void Show() override;

  /// How many rewards can be claimed behind door `row`, from 1.
  void SetTipCount(int row, int count);

 private:
  static constexpr int kRowCount = 4;

  ActivityItem& Row(int row) const;

  std::array<int, kRowCount> tipCounts_{};
};

/// A box behind one of the centre's doors. It stays empty while its activity is switched off.
class ActivityBox : public PopupBox {
 public:
  void Init() override;

 protected:
  ActivityBox(UISceneModuleType module, int row) : module_(module), row_(row) {}

  virtual void Build() = 0;
  /// Shows the profile's state, and gives the number of rewards that can be claimed.
  virtual int ShowState() = 0;
  void Refresh();
  /// Ends a claim.
  void SaveAndRefresh();

 private:
  UISceneModuleType module_;
  int row_;
};

}  // namespace Marbeck::ScriptsUIScene
