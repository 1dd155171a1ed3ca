/*
 * Shows the sign-in week and takes the day on offer. ApplyDayRule derives streak_ from the day and
 * date in the profile, and the cards, marks and button are drawn from it. A click records the day,
 * grants its rewards through the reward box and opens that box. The button there closes both boxes
 * and calls SetSignIn, which marks today's card.
 */
#include "activities/sign_in/sign_in_controllor.h"

#include <fmt/format.h>

#include "activities/sign_in/sign_in_item.h"
#include "activities/sign_in/sign_in_reward_controllor.h"
#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "lobby/guide/lobby_lessons.h"
#include "lobby/home/main_interface_controllor.h"
#include "online/collect_info_event.h"
#include "shop/gifts/auto_gift_checker.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {

void SignInControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  OnClick("GetButton", [this] { SignInOnClick(); });
  // Another profile brings its own day and date, so the streak has to be worked out again.
  OnProfileReplaced([this] { ApplyDayRule(); });
  ApplyDayRule();
}

void SignInControllor::ApplyDayRule() {
  PlayerData& player = PlayerData::Instance();
  nowTime = DateTime::Now();
  streak_ = SignInStreak::At(nowTime, player.GetSignInTimes(), player.GetLastSignInDate());
  GlobalConst::Instance().IsSignIn = streak_.isTaken;
  InitData();
}

void SignInControllor::InitData() const {
  // The week wraps around: when today is day 7, the second card shows day 1.
  for (const auto& [card, day] : {std::pair("Today", streak_.day), std::pair("NextDay", streak_.NextDay())}) {
    Part<SignInItem>(card).Init(day);
    Part<SignInItem>(card).GetedReward(false);
  }
  ShowWhatIsTaken();
}

void SignInControllor::ShowWhatIsTaken() const {
  SetText("GetButton/Label", streak_.isTaken ? "Received" : "Receive");
  SetIcon("GetButton", streak_.isTaken ? "button_grey" : "button_green");
  for (int day = 1; day <= SignInStreak::kDays; ++day) {
    const bool isToday = day == streak_.day;
    // With day 3 on offer, days 1 and 2 are marked as taken and day 3 has the halo; day 3 gets its
    // mark once it is taken.
    SetShown(fmt::format("Day{}/Taken", day), day < streak_.day || (isToday && streak_.isTaken));
    SetShown(fmt::format("Day{}/Halo", day), isToday);
  }
}

void SignInControllor::Show() {
  LobbyPopupBox::Show();
  ShowWhatIsTaken();
}

void SignInControllor::Hide() {
  LobbyPopupBox::Hide();
  MainInterfaceControllor::Instance()->ShowSignedInGuideIfDue(OwnedModelId(1) == LobbyLessons::kStarterHeroId);
}

void SignInControllor::SignInOnClick() {
  if (streak_.isTaken) return Hide();
  // Set before the rewards are granted, so that a further click ends at the check above instead of
  // granting them twice.
  GlobalConst::Instance().IsSignIn = streak_.isTaken = true;
  {
    // The day taken and its rewards reach the file in one write.
    PlayerData& player = PlayerData::Instance();
    const auto held = player.HoldSaves();
    player.SetSignInTimes(streak_.day);
    // The moment for which streak_ was worked out, not that of the click. The occasion below uses
    // the same moment, so both carry one date.
    player.SetLastSignInDate(nowTime.ToString());
    SignInRewardControllor::Instance()->InitData(streak_.day,
                                                 fmt::format("{}_D{}", nowTime.ToString("yyyyMMdd"), streak_.day));
    player.SaveData();
  }
  ShowModule(UISceneModuleType::SignInReward);
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::SignIn,
                              {"The number of days the user has checked in continuously", std::to_string(streak_.day)});
}

void SignInControllor::SetSignIn() const {
  Part<SignInItem>("Today").GetedReward(true);
  ShowWhatIsTaken();
  if (GlobalConst::Instance().IsSignIn) AutoGiftChecker::CountMainInterfaceEntry();
}

}  // namespace Marbeck::ScriptsUIScene
