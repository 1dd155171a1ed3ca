#pragma once

#include <optional>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

class StrengthRecovery;

/// The bar at the top of the screen that shows stamina, coins and jewels, each with a way to get more.
/// In the lobby its pills lie on the lobby screen's canvas and show only with that screen.
class PropertyDisplayControllor : public UIBoxBase, public Registered<PropertyDisplayControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  /// Shows the bar without its slide.
  void EnsureVisible();
  /// Moves the bar to the layer of the current module.
  void ChangeLayer();
  void RefreshFromPlayerData();

  /// 299 is "4:59".
  static std::string SecondsToTimeStr(int sec);

 private:
  /// An amount that counts up to its new value.
  struct Counter {
    std::string_view pill;
    const char* tweenId;
    int shown = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  void EnsureRuntimeHud();
  void StartRecovery();
  void AdoptProfile();
  void InitData();
  void ChangeStrength(int strength);
  void ChangeCoin(int coin) { CountTo(coinCount, coin); }
  void ChangeJewel(int jewel) { CountTo(jewelCount, jewel); }
  void CountTo(Counter& counter, int amount);
  void ShowCount(Counter& counter, int amount) const;
  void ApplyLayout();
  void UpdateRuntimeHudVisibility();

  Handle<UIView> runtimeHud;
  Handle<StrengthRecovery> recovery_;
  Counter coinCount{"RuntimeCoin/Count", "ChangeCoinId"};
  Counter jewelCount{"RuntimeJewel/Count", "ChangeJewelId"};
  Vec2 laidOutFor_{-1};
  std::optional<UISceneModuleType> layeredFor_;
};

}  // namespace Marbeck::ScriptsUI
