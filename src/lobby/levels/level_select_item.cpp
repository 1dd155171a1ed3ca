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
  levelId = level;
  SetText("LevelText", fmt::format("{:02}", level));
  const std::string icon = LevelData::Instance().GetLevelIcon(level);
  SetIcon("IconHeadImage", icon);
  SetIcon("IconHeadGrayImage", icon);
  OnClick(Object(), [this] { LevelOnClick(); }, SoundName::Null);
}

void LevelSelectItem::ShowPassed(int stars) {
  if (stars == kAllStars) {
    SetLook("btn_level_color", Head::None);
  } else {
    SetLook("btn_level_green", Head::Colour);
  }
  SetShown("StarContainer", true);
  SetStarCount(stars);
}

void LevelSelectItem::ShowCurrent() {
  SetLook("btn_level_yellow", Head::Colour);
  SetShown("LevelPS", true);
}

void LevelSelectItem::ShowLocked() {
  SetLook("btn_level_gray", Head::Grey);
}

void LevelSelectItem::SetLook(std::string_view background, Head head) {
  lockFlag = head == Head::Grey;
  SetIcon("IconImage", background);
  SetShown("IconHeadImage", head == Head::Colour);
  SetShown("IconHeadGrayImage", head == Head::Grey);
  SetShown("StarContainer", false);
  SetShown("LevelPS", false);
  Get<TouchArea>()->SetEnabled(!lockFlag);
}

void LevelSelectItem::SetStarCount(int count) const {
  for (int star = 0; star < kAllStars; ++star) SetShown(fmt::format("YellowStarTran/Star{}", star), star < count);
}

void LevelSelectItem::LevelOnClick() const {
  if (lockFlag) return;
  PlaySound(SoundName::ButtonClick);
  LevelInfoControllor::Open(levelId);
  LevelSelectControllor::Instance()->PlayDianJiPS(Object().Position());
}

}  // namespace Marbeck::ScriptsUI
