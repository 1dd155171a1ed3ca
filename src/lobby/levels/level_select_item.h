/*
 * Declares a map stop that keeps its level and lock flag, and whose three public looks share one
 * private routine.
 */
#pragma once

#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUI {

/// One stop of the level map.
class LevelSelectItem : public ItemGame {
 public:
  // Must run before the stop is shown, as it sets the level, the icons and the click.
  void Init(int level);

  // Expects 0 to 3 stars; exactly 3 gives the special background without a head.
  void ShowPassed(int stars);
  void ShowCurrent();
  void ShowLocked();

  // Counts from 1; 0 means that Init has not run.
  int Level() const { return levelId; }

 private:
  enum class Head { None, Colour, Grey };

  void SetLook(std::string_view background, Head head);
  void SetLevelText(int id);
  void SetIconImage(std::string_view name) const { SetIcon("IconImage", name); }
  void SetIconHeadImage(std::string_view name) const { SetIcon("IconHeadImage", name); }
  void SetIconHeadGrayImage(std::string_view name) const { SetIcon("IconHeadGrayImage", name); }
  void SetLockFlag(bool isLocked) { lockFlag = isLocked; }
  void SetButtonEnable(bool isEnabled) const;
  void ShowLevelPS(bool isShown) const { SetShown("LevelPS", isShown); }
  void ShowStar(bool isShown) const { SetShown("StarContainer", isShown); }
  void SetStarCount(int count) const;
  void LevelOnClick() const;

  int levelId = 0;
  // Starts locked, so clicks are ignored until a passed or current look is set.
  bool lockFlag = true;
};

}  // namespace Marbeck::ScriptsUI
