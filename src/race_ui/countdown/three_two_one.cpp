/*
 * Shows the digits one after another, restarting the spring for each. The label is held by
 * reference across the waits, so it must outlive the routine.
 */
#include "race_ui/countdown/three_two_one.h"

#include "platform/core/tween.h"
#include "platform/ui/text.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kSpringSeconds = 0.8f;
constexpr float kStepSeconds = 1.5f;

}  // namespace

Routine CountThreeTwoOne(Text& label, float fromScale, float toScale) {
  SceneObject& digit = label.Object();
  for (int count = 3; count > 0; --count) {
    label.text = std::to_string(count);
    Tweens::Kill(digit);
    digit.SetLocalScale(Vec3(fromScale));
    // OutBack overshoots toScale before it settles; the digit then rests for 1.5 - 0.8 = 0.7
    // seconds.
    Tweens::Scale(digit, toScale, kSpringSeconds).SetEase(Ease::OutBack);
    PlaySound(SoundName::CountDown);
    co_await WaitSeconds(kStepSeconds);
  }
}

}  // namespace Marbeck::ScriptsUI
