/*
 * Plays the starting countdown as a routine that Show launches. Each step swaps the sprite and
 * restarts two tweens, a fade and a growth, that last as long as the step. After the last step the
 * routine calls StartGo and hides the box.
 */
#include "race_ui/countdown/game_skill_control.h"

#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "race/flow/game_controller.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kStepSeconds = 0.85f;
constexpr float kFinalScale = 1.5f;
constexpr float kFinalAlpha = 0.5f;

}  // namespace

void GameSkillControl::Describe(Fields& fields) {
  fields.Required("CountDownSprite", CountDownSprite);
  fields("Duration", Duration);
}

void GameSkillControl::Show() {
  UIBoxBase::Show();
  StartRoutine(IEDelayHide());
}

Routine GameSkillControl::IEDelayHide() {
  PlaySound(SoundName::StartGo);
  for (int count = Duration; count > 0; --count) {
    // With Duration 4 the sprites are Countdown_3, Countdown_2, Countdown_1 and Countdown_go, and
    // StartGo follows after 4 * 0.85 = 3.4 seconds.
    ShowStep(count > 1 ? std::to_string(count - 1) : "go");
    co_await WaitSeconds(kStepSeconds);
  }
  GameController::Instance()->StartGo();
  Hide();
}

void GameSkillControl::ShowStep(std::string_view step) {
  PlaySound(SoundName::CountDown);
  Image& image = *CountDownSprite;
  image.SetSprite("Countdown_" + std::string(step));
  image.color = kWhite;
  Tweens::Kill(image);
  const auto get = [&image] { return image.color.a; };
  const auto set = [&image](float alpha) { image.color.a = alpha; };
  Tweens::To(image, get, set, kFinalAlpha, kStepSeconds).SetEase(Ease::Linear);

  // The growth is bound to the object and the fade to the image, so each has its own Kill before
  // it restarts.
  Tweens::Kill(image.Object());
  image.Object().SetLocalScale(kZero);
  Tweens::Scale(image.Object(), kFinalScale, kStepSeconds).SetEase(Ease::Linear);
}

}  // namespace Marbeck::ScriptsUI
