/*
 * Scrolls a row of labels to the left and sends each one that has left back to the right edge with
 * a new text. OnEnabled lays the row out afresh each time.
 */
#include "activities/wheel/lottery_winner_display.h"

#include "platform/core/time.h"

namespace Marbeck::ScriptsUIScene {

void LotteryWinnerDisplay::Describe(Fields& fields) {
  fields("TextList", TextList);
  fields("TextLength", TextLength);
  fields("FirstTextX", FirstTextX);
  fields("TextHideX", TextHideX);
  fields("Speed", Speed);
}

void LotteryWinnerDisplay::Enter(Text& label, float x) {
  label.Object().SetLocalPosition({x, label.Object().LocalPosition().y, 0});
  label.text = GetRandomWinner();
}

void LotteryWinnerDisplay::OnEnabled() {
  for (std::size_t i = 0; i < TextList.size(); ++i)
    Enter(*TextList[i], FirstTextX + TextLength * static_cast<float>(i));
}

void LotteryWinnerDisplay::OnFrame() {
  // The way from TextHideX to here is the length of the whole row, which keeps the labels evenly
  // spaced: three labels of 320 leave at 600 - 960 = -360.
  const float exitX = TextHideX - TextLength * static_cast<float>(TextList.size());
  for (Text* label : TextList) {
    SceneObject& object = label->Object();
    object.SetLocalPosition(object.LocalPosition() - kRight * Speed * Time::Delta());
    if (object.LocalPosition().x <= exitX) Enter(*label, TextHideX);
  }
}

}  // namespace Marbeck::ScriptsUIScene
