/*
 * Gives a map stop its level, its look and its click. ShowPassed, ShowCurrent and ShowLocked all
 * go through SetLook, which resets every changing part, and then add their own stars or effect, so
 * a stop can move between states in any order. A click on an unlocked stop opens the level box and
 * plays the map's click effect there.
 */
#include "lobby/levels/level_select_item.h"

#include <fmt/format.h>

#include "data/tables/level_data.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/level_select_controllor.h"
#include "platform/ui/pointer_handler.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr int kAllStars = 3;

}  // namespace

void LevelSelectItem::Init(int level) {
  SetLevelText(level);
  const std::string icon = LevelData::Instance().GetLevelIcon(level);
  // Both heads get the icon once, so a change of look only has to switch between them.
  SetIconHeadImage(icon);
  SetIconHeadGrayImage(icon);
  OnClick(Object(), [this] { LevelOnClick(); }, SoundName::Null);
}

void LevelSelectItem::SetLevelText(int id) {
  levelId = id;
  // Pads to two digits: 7 becomes "07" and 12 stays "12".
  SetText("LevelText", fmt::format("{:02}", id));
}

void LevelSelectItem::ShowPassed(int stars) {
  if (stars == kAllStars) {
    SetLook("btn_level_color", Head::None);
  } else {
    SetLook("btn_level_green", Head::Colour);
  }
  ShowStar(true);
  SetStarCount(stars);
}

void LevelSelectItem::ShowCurrent() {
  SetLook("btn_level_yellow", Head::Colour);
  ShowLevelPS(true);
}

void LevelSelectItem::ShowLocked() {
  SetLook("btn_level_gray", Head::Grey);
}

void LevelSelectItem::SetLook(std::string_view background, Head head) {
  // The flag must be set before SetButtonEnable below, which reads it.
  SetLockFlag(head == Head::Grey);
  SetIconImage(background);
  SetShown("IconHeadImage", head == Head::Colour);
  SetShown("IconHeadGrayImage", head == Head::Grey);
  ShowStar(false);
  ShowLevelPS(false);
  SetButtonEnable(!lockFlag);
}

void LevelSelectItem::SetButtonEnable(bool isEnabled) const {
  Get<TouchArea>()->SetEnabled(isEnabled);
}

void LevelSelectItem::SetStarCount(int count) const {
  // Stars count from 0, so a count of 2 lights Star0 and Star1 and turns Star2 off.
  for (int star = 0; star < kAllStars; ++star) SetShown(fmt::format("YellowStarTran/Star{}", star), star < count);
}

void LevelSelectItem::LevelOnClick() const {
  if (lockFlag) return;
  PlaySound(SoundName::ButtonClick);
  LevelInfoControllor::Open(levelId);
  LevelSelectControllor::Instance()->PlayDianJiPS(Object().Position());
}

}  // namespace Marbeck::ScriptsUI
