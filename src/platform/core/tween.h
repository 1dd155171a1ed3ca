#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace Marbeck::Platform {

enum class LoopType { Restart, Yoyo, Incremental };

/// A running value animation. It starts with the next frame, counts game time, and ends when it completes, is killed or
/// loses its target. Set it up in the statement that makes it; keep a `Handle<Tween>` to reach it later.
class Tween : public Referable {
 public:
  static constexpr int kEndless = -1;

  Tween& SetEase(Ease ease);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetId(std::string id);
  /// Jumps to the given value now and animates back to the present one.
  Tween& From();
  /// Reads the duration as units a second.
  Tween& SetSpeedBased();
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  Tween& Pause();
  Tween& Play();
  /// With `complete`, one that isn't endless first jumps to its end and reports completion.
  void Kill(bool complete = false);

 protected:
  Tween(const Referable& target, float duration);

  /// Reads the start value, and gives the distance to cover.
  virtual float Begin() = 0;
  /// Shows the state at `progress`: 0 is the start and 1 the end, which eases and incremental loops go beyond.
  virtual void Apply(float progress) = 0;
  virtual void Reverse() {}

 private:
  friend class TweenPlayer;
  friend class TweenSequence;

  void EnsureBegun();
  float TotalSeconds() const;
  /// Shows the state `seconds` after the delay; true when that is the end.
  bool Seek(float seconds);
  void Advance(float seconds);
  void Complete();

  SlotId target_;
  std::int64_t madeInFrame_;
  std::string id_;
  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool speedBased_ = false;
  bool begun_ = false;
  bool paused_ = false;
  bool dead_ = false;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
};

/// Animations played one after another, as one.
class TweenSequence final : public Tween {
 public:
  explicit TweenSequence(const Referable& owner);

  /// Takes over an animation that was just made.
  TweenSequence& Append(Tween& step);
  TweenSequence& AppendInterval(float seconds);

 private:
  struct Step {
    std::unique_ptr<Tween> tween;
    float start;
    bool finished = false;
  };

  float Begin() override { return duration_; }
  void Apply(float progress) override;
  void Show(Step& step, float seconds);

  std::vector<Step> steps_;
  float position_ = 0;
};

namespace Tweens {

Tween& Move(SceneObject& object, Vec3 to, float seconds);
Tween& LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween& LocalMoveX(SceneObject& object, float to, float seconds);
Tween& LocalMoveY(SceneObject& object, float to, float seconds);
/// Each angle takes the shortest way.
Tween& Rotate(SceneObject& object, Vec3 toEuler, float seconds);
Tween& LocalRotate(SceneObject& object, Vec3 toEuler, float seconds);
Tween& Scale(SceneObject& object, Vec3 to, float seconds);
Tween& Scale(SceneObject& object, float to, float seconds);
/// Shakes the local position `vibrato` times a second, fading out, and ends where it began.
Tween& ShakePosition(SceneObject& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

/// Animates an int, float, Vec2, Vec3 or Color for as long as `owner` lives.
template <class T>
Tween& To(const Referable& owner, std::function<std::type_identity_t<T>()> get,
          std::function<void(std::type_identity_t<T>)> set, T to, float seconds);

TweenSequence& Sequence(const Referable& owner);

/// Both give the number of animations killed.
int Kill(std::string_view id, bool complete = false);
int Kill(const Referable& target, bool complete = false);
void PauseAll();
void PlayAll();

}  // namespace Tweens
}  // namespace Marbeck::Platform
