#pragma once

#include "platform/core/tween.h"

namespace Marbeck::Platform {

/// Owns the running value animations and advances them once a frame.
class TweenPlayer {
 public:
  template <class T, class... Args>
  T& Start(Args&&... args) {
    return static_cast<T&>(*tweens_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// Hands an animation over to a sequence.
  std::unique_ptr<Tween> Release(Tween& tween);

  void Advance(float seconds);
  int Kill(std::string_view id, bool complete);
  int Kill(const Referable& target, bool complete);
  void SetAllPaused(bool paused);

 private:
  int KillWhere(const std::function<bool(const Tween&)>& matches, bool complete);

  // Callbacks add and release animations during a pass, so entries are visited by index and may be null.
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace Marbeck::Platform
