/*
 * Plays a shared StateMachine on the objects around and below its own. Describe obtains the
 * machine, OnCreated looks up the objects and records their rest poses, and OnEnabled enters the
 * start state. Each frame then follows triggers, advances the state's clock and shows the blended
 * pose. The entries of targets_ match the machine's targets by index, so a track's index serves
 * for both.
 */
#include "platform/render/animation/animator.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {
namespace {

SceneObject* FindTarget(SceneObject& root, const std::string& path) {
  if (path.empty()) return &root;
  SceneObject* found = root.Find(path);
  return found ? found : root.FindDescendant(path);
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields("speed", speed);
  settings_.Describe(fields);
  // A machine is kept once built, as state_ points into it. Settings without states or an include
  // leave the animator idle.
  if (machine_ || (!settings_.states && settings_.include.empty())) return;
  std::string fault;
  machine_ = StateMachine::Of(settings_, fault);
  if (!machine_) fields.Reject(fault);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!machine_ || !machine_->triggers.contains(trigger)) return;
  // Setting a trigger again moves it to the back of the queue, so it never waits twice.
  ResetTrigger(trigger);
  waitingTriggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(waitingTriggers_, trigger);
}

void Animator::Play(std::string_view state) {
  if (!HasState(state)) return Log::Error("The animator of {} has no state {}", Object().Path(), state);
  Enter(*machine_->FindState(state), 0);
  ShowPose();
}

void Animator::OnCreated() {
  if (!machine_) return;
  for (const std::string& path : machine_->targets) {
    SceneObject* object = FindTarget(Object(), path);
    // A missing object still gets an entry, or the later indexes would shift.
    Target& target = targets_.emplace_back(object);
    if (object) target.rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
  }
}

void Animator::OnEnabled() {
  if (machine_ && !state_) Play(machine_->start);
}

void Animator::OnDisabled() {
  state_ = nullptr;
  waitingTriggers_.clear();
  for (Target& target : targets_) target.Show({});
}

void Animator::OnFrame() {
  FollowTriggers();
  if (!state_) return;
  stateSeconds_ += Time::Delta() * speed;
  ShowPose();
  const AnimationState* next = machine_->FindState(state_->next);
  // The check comes after ShowPose, so the clip's end is seen before the next state begins. Time
  // beyond the end is dropped.
  if (next && !state_->loop && stateSeconds_ >= state_->length) Enter(*next, next->fade);
}

void Animator::FollowTriggers() {
  // The list is emptied first, so handlers can set triggers during the loop; those wait for the
  // next frame. Each trigger is tested against the state that the one before it led to, so two can
  // chain in one frame.
  for (const std::string& trigger : std::exchange(waitingTriggers_, {})) {
    const Transition& transition = machine_->triggers.at(trigger);
    if (transition.from.empty() || std::ranges::count(transition.from, CurrentState()) > 0) {
      const AnimationState& state = *machine_->FindState(transition.to);
      Enter(state, state.fade);
    } else {
      waitingTriggers_.push_back(trigger);
    }
  }
}

void Animator::Enter(const AnimationState& state, float fadeSeconds) {
  const AnimationState* left = std::exchange(state_, &state);
  stateSeconds_ = 0;
  fadeSeconds_ = fadeSeconds;
  // Blending starts from what is on show, even halfway through another blend, so nothing jumps.
  for (Target& target : targets_) target.fadeFrom = target.shown;
  if (left) stateExited.Raise(StringToHash(left->name));
  stateEntered.Raise(StringToHash(state.name));
}

void Animator::ShowPose() {
  if (!state_ || targets_.empty()) return;
  std::vector<PoseOffset> offsets(targets_.size());
  machine_->AddPose(*state_, stateSeconds_, offsets);
  // With a fade of 0.15, the weight is 0.5 at 0.075 seconds. A fade of 0 skips smoothstep, which
  // is undefined for equal edges.
  const float weight = fadeSeconds_ > 0 ? glm::smoothstep(0.0f, fadeSeconds_, stateSeconds_) : 1;
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Pose& from = targets_[i].fadeFrom;
    targets_[i].Show({glm::mix(from.position, offsets[i].position, weight),
                      weight < 1 ? Slerp(from.rotation, Euler(offsets[i].degrees), weight) : Euler(offsets[i].degrees),
                      glm::mix(from.scale, offsets[i].scale, weight)});
  }
}

// Only what changes is written, which leaves the rest of the pose to whoever else moves the object.
void Animator::Target::Show(const Pose& offset) {
  if (!object) return;
  if (offset.position != shown.position) object->SetLocalPosition(rest.position + offset.position);
  if (offset.rotation != shown.rotation) object->SetLocalRotation(rest.rotation * offset.rotation);
  if (offset.scale != shown.scale) object->SetLocalScale(rest.scale * offset.scale);
  shown = offset;
}

}  // namespace Marbeck::Platform
