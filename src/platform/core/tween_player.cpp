/*
 * Keeps running animations in a list that stays stable while callbacks run. Released ones leave a
 * null entry and killed ones a dead entry, and both are erased after the next pass.
 */
#include "platform/core/tween_player.h"

namespace Marbeck::Platform {

std::unique_ptr<Tween> TweenPlayer::Release(Tween& tween) {
  // The animation must still be in the list, since the search result is used unchecked.
  return std::move(*std::ranges::find(tweens_, &tween, &std::unique_ptr<Tween>::get));
}

void TweenPlayer::Advance(float seconds) {
  // The count is taken beforehand, so animations that callbacks add wait for the next pass.
  for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
    if (tweens_[index]) tweens_[index]->Advance(seconds);
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween || tween->dead_; });
}

int TweenPlayer::Kill(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& tween) { return tween.id_ == id; }, complete);
}

int TweenPlayer::Kill(const Referable& target, bool complete) {
  return KillWhere([&target](const Tween& tween) { return tween.target_ == target.Slot(); }, complete);
}

int TweenPlayer::KillWhere(const std::function<bool(const Tween&)>& matches, bool complete) {
  int killed = 0;
  for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
    Tween* tween = tweens_[index].get();
    if (!tween || tween->dead_ || !Referable::Resolve(tween->target_) || !matches(*tween)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

// This changes present animations only; later ones start unpaused, and resuming also wakes those
// paused singly.
void TweenPlayer::SetAllPaused(bool paused) {
  for (const auto& tween : tweens_) {
    if (tween) tween->paused_ = paused;
  }
}

}  // namespace Marbeck::Platform
