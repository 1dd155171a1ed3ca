#pragma once

#include <string>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

class UIItemData;

/// The HUD: the controls with which the player drives, and what the race shows on them.
class GamePlayerUIControllor : public UIBoxBase, public Registered<GamePlayerUIControllor> {
 public:
  void Describe(Fields& fields) override;

  void Init() override;
  void Show() override;
  void Hide() override { HideAndReport(); }
  void Back() override;

  void LeftDown();
  void LeftUp();
  void RightDown();
  void RightUp();
  void UsePropOnClick();
  void UseSpeedUpProp() const;
  void UseFlyBmobProp() const;
  void UseShieldProp() const;
  void UseFreeFlyBmobProp() const;
  void GiftBtnOnClick();
  void PuaseButtonOnClick() const;

  /// An empty name means that no prop is held.
  void SetPropIcon(const std::string& iconName) const;
  void SetPropLock(bool lockFlag);
  void ShowItemCooldowns() const;
  /// Points at the nearest car behind; `xPercent` runs from 0 on the left to 1 on the right.
  void ShowOpponentTips(int carId, float xPercent, float distance) const;
  void HideOpponentTips() const;

  Handle<SceneObject> leftBtnGO;
  Handle<SceneObject> rightBtnGO;
  Handle<SceneObject> pickPropBtnGO;
  Handle<SceneObject> useSpeedupBtnGO;
  Handle<SceneObject> useFlyBombBtnGO;
  Handle<SceneObject> useShieldBtnGO;
  Handle<SceneObject> giftBagGO;
  Handle<SceneObject> pauseBtnGO;
  Handle<SceneObject> inkSprite;
  Handle<UIItemData> SpeedUpItemData;
  Handle<UIItemData> FlyBombItemData;
  Handle<UIItemData> ShieldItemData;

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFrame() override;

  void BindSteering();
  void HideUntaughtControls() const;

  Handle<SceneObject> opponentTipsGO;
  bool isPropLock = false;
  bool isLeft = false;
  bool isRight = false;
  // Both buttons can be down at once: the later one steers, and the other takes over when that is let go.
  bool isLeftButtonDown_ = false;
  bool isRightButtonDown_ = false;
};

}  // namespace Marbeck::ScriptsUI
