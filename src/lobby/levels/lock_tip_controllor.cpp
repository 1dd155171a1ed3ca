/*
 * Shows one of two configurable tips, locked or unlocked, in a box that slides in from the left
 * and back out, hiding the lobby's heroes meanwhile.
 */
#include "lobby/levels/lock_tip_controllor.h"

#include "platform/core/fields.h"
#include "ui/boxes/side_panels.h"
#include "ui/global_const.h"
#include "ui/links/lobby_view.h"

namespace Marbeck::ScriptsUI {

void LockTipControllor::Describe(Fields& fields) {
  fields("tipStr1", tipStr1);
  fields("tipStr2", tipStr2);
}

void LockTipControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  CloseOnClick("ContinueButton");
  // Starts with the locked tip; InitData can switch it later.
  InitData(LockTipType::LockTip);
}

void LockTipControllor::InitData(LockTipType type) const {
  const bool isLocked = type == LockTipType::LockTip;
  SetText("tipText", isLocked ? tipStr1 : tipStr2);
  SetShown("Locked", isLocked);
  SetShown("Unlocked", !isLocked);
}

void LockTipControllor::Show() {
  Service<LobbyView>().HideHeroes();
  UIBoxBase::Show();
  // Puts the box at the slide's starting point, wherever it was left.
  Object().SetLocalPosition(GlobalConst::LeftHidePos);
  SlideTo(Object(), GlobalConst::ShowPos);
}

void LockTipControllor::Hide() {
  Service<LobbyView>().ShowHeroes();
  // The object stays active until the slide ends, or the box would vanish at once.
  SlideTo(Object(), GlobalConst::LeftHidePos, [this] { Object().SetActive(false); });
  ReportHidden();
}

}  // namespace Marbeck::ScriptsUI
