/*
 * Runs the common steps of showing and hiding a box: activation, font, line breaks, the optional
 * UIBoxTween and the report to BoxManager. The base Hide only starts the animation, while
 * HideAndReport also covers boxes without a tween and reports.
 */
#include "ui/boxes/ui_box_base.h"

#include "data/tables/i_data.h"
#include "platform/ui/text.h"
#include "ui/boxes/system_ui_font_utility.h"
#include "ui/boxes/ui_box_tween.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUI {

void UIBoxBase::Init() {
  SystemUIFontUtility::ApplyTo(Object());
}

void UIBoxBase::Show() {
  Object().SetActive(true);
  // Labels added since Init get the font here.
  SystemUIFontUtility::ApplyTo(Object());
  NormalizeVisibleTextLineBreaks();
  if (auto* tween = Get<UIBoxTween>()) tween->ShowUIBoxTween();
}

void UIBoxBase::Hide() {
  if (auto* tween = Get<UIBoxTween>()) tween->HideUIBoxTween();
}

void UIBoxBase::NormalizeVisibleTextLineBreaks() {
  for (Text* label : Object().AllInChildren<Text>()) label->text = IData::NormalizeTextValue(label->text);
}

void UIBoxBase::HideAndReport() {
  // The qualified call bypasses the virtual Hide; PopupBox::Hide leads here, so an unqualified
  // call would recurse without end.
  UIBoxBase::Hide();
  if (!Get<UIBoxTween>()) Object().SetActive(false);
  // The report doesn't wait for the animation, which may still be running.
  ReportHidden();
}

void UIBoxBase::ReportHidden() {
  BoxManager* manager = BoxManager::Current();
  // Without a manager, or for a box it has no module for, nothing is reported.
  if (const auto module = manager ? manager->ModuleOf(*this) : std::nullopt) manager->HideModule(*module);
}

void UIBoxBase::Close(SoundName sound) {
  PlaySound(sound);
  Hide();
}

void UIBoxBase::CloseOnClick(std::string_view button, SoundName sound) {
  OnClick(button, [this] { Hide(); }, sound);
}

void LobbyPopupBox::Show() {
  Service<LobbyView>().HideHeroes();
  PopupBox::Show();
}

void LobbyPopupBox::Hide() {
  Service<LobbyView>().ShowHeroes();
  PopupBox::Hide();
}

}  // namespace Marbeck::ScriptsUI
