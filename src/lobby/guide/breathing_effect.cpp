/*
 * Waits a moment after being enabled, then swings the object's scale between its stored size and a
 * larger one until disabled.
 */
#include "lobby/guide/breathing_effect.h"

#include "data/profile/player_data.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kStartDelaySeconds = 0.5f;

}  // namespace

void BreathingEffect::Describe(Fields& fields) {
  fields("ScaleValue", ScaleValue);
  fields("ScaleDuration", ScaleDuration);
}

Routine BreathingEffect::IEBreathe() {
  co_await WaitSeconds(kStartDelaySeconds);
  // Both conditions are read after the wait, so a profile flag changed during it still counts.
  if (IsEdition(PayVersionItemType::ShenHe)) co_return;
  if (!PlayerData::Instance().GetPlayBreathingEffectState()) co_return;
  // A tween killed in mid-swing leaves an in-between scale behind.
  Object().SetLocalScale(originalScale);
  // Added to each axis, not multiplied: 1 becomes 1.1 and 2 becomes 2.1.
  const Vec3 effectedScale = originalScale + ScaleValue;
  Tweens::Scale(Object(), effectedScale, ScaleDuration).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void BreathingEffect::OnDisabled() {
  Tweens::Kill(Object());
}

}  // namespace Marbeck::ScriptsUI
