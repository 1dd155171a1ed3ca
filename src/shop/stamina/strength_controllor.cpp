/*
 * Fills the stamina box with one row per pack when it is initialised, and shares a single note
 * line between the standing hint and the message about an unanswered purchase.
 */
#include "shop/stamina/strength_controllor.h"

#include "data/game_gui.h"
#include "shop/stamina/strength_item.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int kPackCount = 3;
constexpr float kFirstRowY = 60;
constexpr float kRowPitch = 102;
constexpr const char* kNote = "One stamina for each story race";
constexpr const char* kNoAnswer = "No answer yet. Tap again to finish.";

}  // namespace

void StrengthControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  for (int id = 1; id <= kPackCount; ++id) {
    SceneObject& row = *screens.ShowScreen(GameGUI::Instance().TemplateOf("strengthItem"), &Part("ItemContainer"));
    // Rows run downward from 60 in steps of 102, so packs 1, 2 and 3 stand at 60, -42 and -144.
    row.SetLocalPosition({0, kFirstRowY - kRowPitch * (id - 1), 0});
    row.Get<StrengthItem>()->Init(id);
  }
}

void StrengthControllor::Show() {
  LobbyPopupBox::Show();
  SetText("Note", kNote);
}

void StrengthControllor::SayWalletHasNotAnswered() {
  SetText("Note", kNoAnswer);
}

}  // namespace Marbeck::ScriptsUIScene
