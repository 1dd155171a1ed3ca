#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/render/animation/state_machine.h"

namespace Marbeck::Platform {

/// Moves the objects below it through the clips of a state machine, blending from each state into the next.
/// Switched off, it puts them back at rest, and it starts over when switched on.
class Animator : public Component {
 public:
  float speed = 1;
  /// These carry the hash of the state's name.
  Signal<int> stateEntered;
  Signal<int> stateExited;

  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
  }

  void Describe(Fields& fields) override;

  /// A trigger waits until the animator is in a state that it leads out of. One that it doesn't have is ignored.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  /// Jumps to the start of a state, without blending.
  void Play(std::string_view state);

  bool HasState(std::string_view state) const { return machine_ && machine_->FindState(state); }
  std::string_view CurrentState() const { return state_ ? std::string_view(state_->name) : std::string_view(); }

 private:
  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  /// An object that the machine's tracks move; null when this model doesn't have it.
  struct Target {
    Handle<SceneObject> object;
    Pose rest;
    Pose fadeFrom;  // this and `shown` are offsets from `rest`
    Pose shown;

    void Show(const Pose& offset);
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  void FollowTriggers();
  void Enter(const AnimationState& state, float fadeSeconds);
  void ShowPose();

  StateMachineSettings settings_;
  std::shared_ptr<const StateMachine> machine_;
  std::vector<Target> targets_;
  std::vector<std::string> waitingTriggers_;
  const AnimationState* state_ = nullptr;
  float stateSeconds_ = 0;
  float fadeSeconds_ = 0;
};

}  // namespace Marbeck::Platform
