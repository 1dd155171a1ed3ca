/*
 * Makes the ready-made animations and hands them to the TweenPlayer service, which owns them. Most
 * are a ValueTween over a getter and a setter, with the animated object as the target, so that the
 * animation ends with it. Angles replace only the way the difference is taken, while a shake
 * follows a path of points worked out when it is made.
 */
#include <utility>

#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/service.h"
#include "platform/core/tween_player.h"

namespace Marbeck::Platform::Tweens {
namespace {

/// Blends a value that is reached through a getter and a setter.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(const Referable& owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds)
      : Tween(owner, seconds), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  // Between the ends of an integer's range the difference is too large for the integer itself.
  using Change = std::conditional_t<std::is_integral_v<T>, double, T>;

  virtual Change Difference(T from, T to) const { return static_cast<Change>(to) - static_cast<Change>(from); }

 private:
  float Begin() override {
    // After Reverse the start is already known, and reading it again could pick up a value changed
    // during the delay.
    if (!from_) from_ = get_();
    change_ = Difference(*from_, to_);
    if constexpr (std::is_arithmetic_v<T>) {
      // The distance matters to speed-based animations: from 5 to 20 is 15 units.
      return static_cast<float>(std::abs(change_));
    } else {
      return glm::length(change_);
    }
  }

  void Apply(float progress) override {
    // The exact target is set at the end, free of rounding errors from the blend.
    if (progress == 1) return set_(to_);
    if constexpr (std::is_integral_v<T>) {
      // Rounding gives the nearest integer: halfway from 0 to 3 is 1.5, shown as 2. A plain cast
      // would cut it to 1.
      set_(static_cast<T>(std::llround(static_cast<double>(*from_) + change_ * progress)));
    } else {
      set_(*from_ + change_ * progress);
    }
  }

  void Reverse() override {
    // With a present value of 1 and a target of 0, this shows 0 at once and then animates to 1.
    // The getter has to run before the setter overwrites the value.
    from_ = std::exchange(to_, get_());
    set_(*from_);
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  std::optional<T> from_;
  T to_;
  Change change_{};
};

// Takes the shorter way round for each angle: from 350 to 10 the change is +20, so halfway it sets
// 360, and at the end exactly 10.
class EulerTween final : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;

 private:
  Vec3 Difference(Vec3 from, Vec3 to) const override {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
  }
};

/// Swings an object from side to side through ever nearer points.
class ShakeTween final : public Tween {
 public:
  // Lays out the whole path beforehand: the centre, swings of falling strength, and the centre
  // again. With a vibrato of 10 over 0.5 seconds there are 5 swings, so four points at 1, 0.8, 0.6
  // and 0.4 of the strength lie between the two zeros.
  ShakeTween(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness)
      : Tween(object, seconds), object_(object), offsets_{kZero} {
    RandomStream& random = Random::Cosmetic();
    // At least two swings are needed for one point away from the centre.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    float heading = random.Range(0.0f, 360.0f);
    for (int left = swings; left > 1; --left) {
      // Half a turn plus a random deviation sends the next point roughly to the other side.
      heading += 180 + random.Range(-randomness, randomness);
      const Vec3 direction = Euler(0, random.Range(-randomness, randomness), heading) * kRight;
      offsets_.push_back(direction * strength * (static_cast<float>(left) / static_cast<float>(swings)));
    }
    offsets_.push_back(kZero);
    // Equal time for each stretch keeps the shaking rate even.
    SetEase(Ease::Linear);
  }

 private:
  float Begin() override {
    // Read at the beginning rather than on construction, so that a move made during the delay
    // counts.
    origin_ = object_.LocalPosition();
    return 0;
  }

  void Apply(float progress) override {
    const float place = Clamp01(progress) * static_cast<float>(offsets_.size() - 1);
    // The cap keeps the next index in range. With six points, progress 1 gives place 5, index 4
    // and a blend of 1, which is the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(place), offsets_.size() - 2);
    object_.SetLocalPosition(origin_ + Lerp(offsets_[index], offsets_[index + 1], place - static_cast<float>(index)));
  }

  SceneObject& object_;
  Vec3 origin_;
  std::vector<Vec3> offsets_;
};

template <class Kind = ValueTween<Vec3>>
Tween& Animate(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
               float seconds) {
  // The bound functions hold a plain pointer to the object. It is also the animation's target,
  // which is checked before each advance.
  return Service<TweenPlayer>().Start<Kind>(object, std::bind_front(get, &object), std::bind_front(set, &object), to,
                                            seconds);
}

Tween& MoveAlongAxis(SceneObject& object, int axis, float to, float seconds) {
  const auto get = [&object, axis] { return object.LocalPosition()[axis]; };
  const auto set = [&object, axis](float value) {
    // The position is read afresh each time, so animations of X and Y can run together without
    // undoing each other.
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return To(object, get, set, to, seconds);
}

}  // namespace

template <class T>
Tween& To(const Referable& owner, std::function<std::type_identity_t<T>()> get,
          std::function<void(std::type_identity_t<T>)> set, T to, float seconds) {
  return Service<TweenPlayer>().Start<ValueTween<T>>(owner, std::move(get), std::move(set), to, seconds);
}

// The template's body is in this source file, so a type used elsewhere needs an instantiation here
// or it fails to link.
template Tween& To(const Referable&, std::function<int()>, std::function<void(int)>, int, float);
template Tween& To(const Referable&, std::function<float()>, std::function<void(float)>, float, float);
template Tween& To(const Referable&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween& To(const Referable&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween& To(const Referable&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween& Move(SceneObject& object, Vec3 to, float seconds) {
  return Animate(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween& LocalMove(SceneObject& object, Vec3 to, float seconds) {
  return Animate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween& LocalMoveX(SceneObject& object, float to, float seconds) {
  return MoveAlongAxis(object, 0, to, seconds);
}

Tween& LocalMoveY(SceneObject& object, float to, float seconds) {
  return MoveAlongAxis(object, 1, to, seconds);
}

Tween& Rotate(SceneObject& object, Vec3 toEuler, float seconds) {
  return Animate<EulerTween>(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, toEuler, seconds);
}

Tween& LocalRotate(SceneObject& object, Vec3 toEuler, float seconds) {
  return Animate<EulerTween>(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, toEuler, seconds);
}

Tween& Scale(SceneObject& object, Vec3 to, float seconds) {
  return Animate(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween& Scale(SceneObject& object, float to, float seconds) {
  return Scale(object, Vec3(to), seconds);
}

Tween& ShakePosition(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness) {
  return Service<TweenPlayer>().Start<ShakeTween>(object, seconds, strength, vibrato, randomness);
}

// An empty sequence has no length and completes on its first advance, so add its steps in the
// frame that makes it.
TweenSequence& Sequence(const Referable& owner) {
  return Service<TweenPlayer>().Start<TweenSequence>(owner);
}

int Kill(std::string_view id, bool complete) {
  return Service<TweenPlayer>().Kill(id, complete);
}

// Steps taken over by a sequence are no longer in the player's list, so this reaches them only by
// killing the sequence itself.
int Kill(const Referable& target, bool complete) {
  return Service<TweenPlayer>().Kill(target, complete);
}

void PauseAll() {
  Service<TweenPlayer>().SetAllPaused(true);
}

void PlayAll() {
  Service<TweenPlayer>().SetAllPaused(false);
}

}  // namespace Marbeck::Platform::Tweens
