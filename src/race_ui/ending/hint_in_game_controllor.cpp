/*
 * Runs the banner from preparation to callback: InitData picks the visible parts, the duration and
 * the callback, Show starts the countdown, and Hide ends it. InitData has to come before each Show
 * that needs a callback, because Hide uses the callback up.
 */
#include "race_ui/ending/hint_in_game_controllor.h"

#include "platform/core/tween.h"
#include "platform/render/particles/particle_system.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kWinSeconds = 3;
constexpr float kFireworksDelay = 0.8f;
constexpr float kBannerGrowSeconds = 0.4f;

void Grow(SceneObject& banner, Ease ease) {
  banner.SetLocalScale(kZero);
  Tweens::Scale(banner, 1.0f, kBannerGrowSeconds).SetEase(ease);
}

}  // namespace

void HintInGameControllor::InitData(HintType type, HideEventHander callBack) {
  HideHintTextEvent = std::move(callBack);
  const bool isWin = type == HintType::Win;
  modelDelayHideTime = isWin ? kWinSeconds : kHintSeconds;
  SetShown("psWin", isWin);
  SetShown("psLihua", isWin);
  SetShown("failGO", type == HintType::Fail);
  if (isWin) Celebrate();
  if (type == HintType::Fail) Grow(Part("failGO"), Ease::OutQuad);
}

void HintInGameControllor::Celebrate() {
  PlaySound(SoundName::WinCheer);
  PlaySound(SoundName::CompleteLevel);
  Grow(Part("psWin/Banner"), Ease::OutBack);
  CallAfter(kFireworksDelay, [this] { DelayPlayLihua(); });
}

void HintInGameControllor::DelayPlayLihua() const {
  Part<ParticleSystem>("psLihua").Play();
}

void HintInGameControllor::Show() {
  UIBoxBase::Show();
  Part<ParticleSystem>("psHint").Play();
  StartRoutine(IEDelayHide());
}

Routine HintInGameControllor::IEDelayHide() {
  co_await WaitSeconds(modelDelayHideTime);
  Hide();
}

void HintInGameControllor::Hide() {
  // Ends the countdown too, so a banner closed with the back key isn't hidden a second time.
  StopAllRoutines();
  Part<ParticleSystem>("psHint").Stop();
  ReportHidden();
  // The member is emptied before the call, so the callback may itself call InitData for another
  // banner without losing the new callback.
  if (const auto onHidden = std::exchange(HideHintTextEvent, nullptr)) onHidden();
}

}  // namespace Marbeck::ScriptsUI
