/*
 * Grants the gifts of a sign-in day and lists them in a box. InitData does both before the box is
 * opened, so the button has nothing left to grant: it closes this box and the sign-in box and has
 * the latter mark the day.
 */
#include "activities/sign_in/sign_in_reward_controllor.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "activities/sign_in/sign_in_controllor.h"
#include "activities/sign_in/sign_in_item.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUIScene {

void SignInRewardControllor::Init() {
  RegisterInstance();
  OnClick("GetButton", [this] { GetOnClick(); });
}

void SignInRewardControllor::InitData(int day, std::string_view occasion) const {
  // Resolved once, before the first grant. Resolving again after a hero was granted could yield
  // the substitute, and the box would show something else than was given.
  const std::vector<SignInGift> gifts = SignInGift::OfDay(day);
  std::vector<std::string> phrases;
  for (const SignInGift& gift : gifts) {
    gift.GrantReward(occasion);
    phrases.push_back(fmt::format("{}x{}", gift.name, gift.count));
  }
  Part<SignInItem>("Gifts").ShowGifts(gifts);
  SetText("RewardHint", fmt::format("Congratulations：{}", fmt::join(phrases, "、")));
}

void SignInRewardControllor::Hide() {
  Object().SetActive(false);
  ReportHidden();
}

void SignInRewardControllor::GetOnClick() {
  Hide();
  SignInControllor::Instance()->Hide();
  PlaySound(SoundName::CashMachine);
  SignInControllor::Instance()->SetSignIn();
}

}  // namespace Marbeck::ScriptsUIScene
