/*
 * Fills two phone credit boxes from the player's profile each time they open, one with the waiting
 * amount and the phone number, the other with the historic amount.
 */
#include "activities/phone/phone_credit_boxes.h"

#include "data/profile/player_data.h"
#include "platform/core/log.h"
#include "platform/text/numbers.h"

namespace Marbeck::ScriptsUIScene {

void HuaFeiManager::Show() {
  PopupBox::Show();
  PlayerData& player = PlayerData::Instance();
  const float amount = player.GetHuaFeiAmount();
  // Exactly one of the two hints is visible, depending on whether the amount is exactly 0.
  SetShown("NoHuaFeiHint", amount == 0);
  SetShown("HuaFeiHint", amount != 0);
  SetText("PhoneNumberText", player.GetPhoneNumber());
  SetText("HuaFeiAmountText", FormatFloat(amount) + "usd");
}

void HistoricRecordManager::Show() {
  PopupBox::Show();
  PlayerData& player = PlayerData::Instance();
  Log::Info("GetHuaFeiAmount : {}", FormatFloat(player.GetHuaFeiAmount()));
  SetText("HuaFeiAmountText", FormatFloat(player.GetHistoricHuaFeiAmount()) + "usd");
}

}  // namespace Marbeck::ScriptsUIScene
