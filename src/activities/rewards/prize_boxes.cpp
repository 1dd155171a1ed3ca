/*
 * Fills and shows the boxes that present a prize, with one shared flow for the three kinds.
 * InitData of each kind turns its own data into an icon, a name and a count and hands them to Fill
 * together with a handler. The button closes the box and then runs that handler.
 */
#include "activities/rewards/prize_boxes.h"

#include "activities/view_parts.h"
#include "activities/wheel/turnplate_data.h"
#include "data/tables/reward_data.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUIScene {

void PrizeBox::Init() {
  OnClick("GetButton", [this] { GetButtonOnClick(); }, SoundName::CashMachine);
}

void PrizeBox::Fill(std::string_view icon, std::string name, std::string count, AwardHander handler) {
  SetIcon("PrizeIcon", icon);
  SetText("PrizeName", std::move(name));
  SetText("PrizeCount", std::move(count));
  // An empty handler replaces the one from the former prize, so a reused box can't run an outdated
  // one.
  AwardEvent = std::move(handler);
}

void PrizeBox::Show() {
  UIBoxBase::Show();
  PlayEffect(Part("Particle"));
}

void PrizeBox::Hide() {
  HideAndReport();
  SetShown("Particle", false);
}

void PrizeBox::GetButtonOnClick() {
  // The box is closed before the handler runs, so the handler may open another one.
  Hide();
  if (AwardEvent) AwardEvent();
}

void AwardItemBoxControllor::Init() {
  RegisterInstance();
  PrizeBox::Init();
}

void AwardItemBoxControllor::InitData(int rewardId, int count, AwardHander handler) {
  const RewardData& rewards = RewardData::Instance();
  Fill(rewards.GetIconName(rewardId), rewards.GetName(rewardId), "X" + std::to_string(count), std::move(handler));
}

void TurnplateAwardControllor::Init() {
  RegisterInstance();
  PrizeBox::Init();
}

void TurnplateAwardControllor::InitData(int id, AwardHander handler) {
  const TurnplateData& prizes = TurnplateData::Instance();
  Fill(prizes.GetSpriteName(id), prizes.GetAwardName(id), "X" + std::to_string(prizes.GetAwardCount(id)),
       std::move(handler));
  // Set in both directions, since the label may still be hidden from an earlier phone credit.
  SetShown("PrizeCount", !prizes.IsPhoneCredit(id));
}

void DailyMissionRewardControllor::Init() {
  RegisterInstance();
  PrizeBox::Init();
}

void DailyMissionRewardControllor::InitData(std::string_view iconName, int count) {
  Fill(iconName, {}, "x" + std::to_string(count), {});
}

}  // namespace Marbeck::ScriptsUIScene
