/*
 * Turns elapsed game time into progress and has the subclass show it. Advance counts time and
 * calls Seek, which begins the animation if need be, picks the loop, applies the ease and tells
 * whether the end is reached. A sequence owns its steps and drives them through Seek from its own
 * Apply, so their own elapsed time and pause flag play no part.
 */
#include "platform/core/tween.h"

#include <limits>
#include <utility>

#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/core/tween_player.h"

namespace Marbeck::Platform {
namespace {

constexpr float kRoundingSeconds = 1e-5f;

}  // namespace

Tween::Tween(const Referable& target, float duration)
    : target_(target.Slot()), madeInFrame_(Time::FrameCount()), duration_(duration) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count < 0 ? kEndless : std::max(count, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::From() {
  Reverse();
  return *this;
}

Tween& Tween::SetSpeedBased() {
  speedBased_ = true;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::Pause() {
  paused_ = true;
  return *this;
}

Tween& Tween::Play() {
  paused_ = false;
  return *this;
}

void Tween::Kill(bool complete) {
  // Marking it dead first makes a second Kill from a callback do nothing. Completion works even
  // during the delay, since Seek begins the animation itself.
  if (std::exchange(dead_, true) || !complete || loops_ == kEndless || !Resolve(target_)) return;
  Seek(std::numeric_limits<float>::infinity());
  if (onComplete_) onComplete_();
}

void Tween::EnsureBegun() {
  if (std::exchange(begun_, true)) return;
  const float distance = Begin();
  // A distance of 10 at 5 units a second gives 2 seconds. This has to wait for Begin, which knows
  // the distance.
  if (speedBased_) duration_ = duration_ > 0 ? distance / duration_ : 0;
}

float Tween::TotalSeconds() const {
  return duration_ * static_cast<float>(loops_);
}

bool Tween::Seek(float seconds) {
  EnsureBegun();
  // Without a duration there is nothing to divide by, so even an endless animation finishes at
  // once.
  const bool finished = duration_ <= 0 || (loops_ != kEndless && seconds + kRoundingSeconds >= TotalSeconds());
  // With a duration of 2, second 5 falls in loop 2 at t = 0.5. A finished one takes its last loop
  // directly, as Kill passes infinity, which has no int value. A yoyo of two loops therefore ends
  // in loop 1, where t = 1 is turned into 0, the start.
  const int loop = finished ? std::max(loops_, 1) - 1 : static_cast<int>(seconds / duration_);
  float t = finished ? 1 : seconds / duration_ - static_cast<float>(loop);
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  Apply(Evaluate(ease_, t) + static_cast<float>(loopType_ == LoopType::Incremental ? loop : 0));
  if (onUpdate_) onUpdate_();
  return finished;
}

void Tween::Advance(float seconds) {
  if (!Resolve(target_)) dead_ = true;
  // The time that a frame covers had passed before the animations made in it existed.
  if (dead_ || paused_ || madeInFrame_ == Time::FrameCount()) return;
  elapsed_ += seconds;
  if (elapsed_ >= delay_ && Seek(elapsed_ - delay_)) Complete();
}

void Tween::Complete() {
  // The update callback may have killed the animation during Seek; then completion is not
  // reported.
  if (!std::exchange(dead_, true) && onComplete_) onComplete_();
}

TweenSequence::TweenSequence(const Referable& owner) : Tween(owner, 0) {
  // Progress has to stay proportional to time, or the steps would play at uneven speed.
  SetEase(Ease::Linear);
}

TweenSequence& TweenSequence::Append(Tween& step) {
  // An endless count is negative and would give a negative length, so such a step plays once.
  step.loops_ = std::max(step.loops_, 1);
  // After 2 seconds of steps, one with a delay of 0.5 and a length of 1 starts at 2.5 and brings
  // the total to 3.5.
  steps_.push_back({Service<TweenPlayer>().Release(step), duration_ + step.delay_});
  return AppendInterval(step.delay_ + step.TotalSeconds());
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  duration_ += seconds;
  return *this;
}

void TweenSequence::Apply(float progress) {
  const float position = (progress > 1 ? Repeat(progress, 1) : progress) * duration_;
  if (position < position_) {
    // Going back, later steps are rewound first, so that earlier ones have the last word on a shared value.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
      if (step->start > position && step->start <= position_) Show(*step, 0);
      // A step that ends after the new position must be able to play, and complete, again.
      if (step->start + step->tween->TotalSeconds() > position) step->finished = false;
    }
  }
  position_ = position;
  for (Step& step : steps_) {
    if (!step.finished && step.start <= position + kRoundingSeconds) Show(step, std::max(position - step.start, 0.0f));
  }
}

void TweenSequence::Show(Step& step, float seconds) {
  Tween& tween = *step.tween;
  // A step whose target is gone is skipped, while the rest of the sequence goes on.
  if (!Resolve(tween.target_)) return;
  step.finished = tween.Seek(seconds);
  if (step.finished && tween.onComplete_) tween.onComplete_();
}

}  // namespace Marbeck::Platform
