#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/animation/key_curve.h"

namespace Marbeck::Platform {

/// How far an animation takes an object from its pose at rest.
struct PoseOffset {
  Vec3 position = kZero;
  Vec3 degrees = kZero;
  Vec3 scale = kOne;
};

/// What a state does to one object.
struct AnimationTrack {
  size_t target = 0;  // in `StateMachine::targets`
  std::optional<KeyCurve> position;
  std::optional<KeyCurve> degrees;
  std::optional<KeyCurve> scale;
};

/// A state of an animator, with its clip.
struct AnimationState {
  std::string name;
  std::string base;  // a state whose clip plays underneath this one's
  std::string next;  // entered at the end of a clip that doesn't loop; without it the last pose is held
  float length = 0;
  float fade = 0.15f;  // seconds to blend into this state
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

/// Where a trigger leads, from the states in `from` or, if there are none, from any.
struct Transition {
  std::string to;
  std::vector<std::string> from;
};

/// A template's states and triggers, laid over those of the asset that it includes. docs/art-formats.md has the format.
struct StateMachineSettings {
  std::string include;
  std::string start;
  const Json* states = nullptr;
  const Json* triggers = nullptr;

  void Describe(Fields& fields);
  auto operator<=>(const StateMachineSettings&) const = default;
};

/// The states and triggers of an animator, shared by all animators with the same settings.
struct StateMachine {
  std::string start;
  std::vector<std::string> targets;  // the objects that tracks move, by path or name
  std::map<std::string, AnimationState, std::less<>> states;
  std::map<std::string, Transition, std::less<>> triggers;

  /// Null, with the reason in `fault`, for settings that are wrong.
  static std::shared_ptr<const StateMachine> Of(const StateMachineSettings& settings, std::string& fault);

  const AnimationState* FindState(std::string_view name) const;
  /// Adds the state's pose after `seconds` to `offsets`, which has one entry for each target.
  void AddPose(const AnimationState& state, float seconds, std::span<PoseOffset> offsets) const;
};

}  // namespace Marbeck::Platform
