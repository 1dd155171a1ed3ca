/*
 * Forwards routines and delayed calls to the Scheduler with the component as their owner, and
 * works out when a component is created, enabled and disabled. A component is active when it was
 * created, is enabled and its object is active in the hierarchy. The callbacks run only when that
 * result changes.
 */
#include "platform/core/component.h"

#include <utility>

#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/ticker.h"

namespace Marbeck::Platform {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before it is attached, a component only remembers the flag.
  if (object_) RefreshActivity();
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
  return Service<Scheduler>().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId routine) {
  Service<Scheduler>().Stop(routine);
}

void Component::StopRoutine(std::string_view name) {
  Service<Scheduler>().Stop(*this, name);
}

void Component::StopAllRoutines() {
  if (everRanRoutine_) Service<Scheduler>().Stop(*this, {});
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string name) {
  // An interval of 0 marks a call that runs once.
  CallRepeatedly(seconds, 0, std::move(call), std::move(name));
}

void Component::CallRepeatedly(float firstDelay, float interval, std::function<void()> call, std::string name) {
  Service<Scheduler>().AddCall(*this, firstDelay, interval, std::move(call), std::move(name));
}

void Component::CancelCalls(std::string_view name) {
  Service<Scheduler>().CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
  CancelCalls({});
}

bool Component::IsCallPending(std::string_view name) const {
  return Service<Scheduler>().IsCallPending(*this, name);
}

void Component::CreateIfActive() {
  // The order matters: the flag is set only once the object is active, so OnCreated waits for that
  // and runs just once.
  if (object_->ActiveInHierarchy() && !std::exchange(created_, true)) OnCreated();
}

void Component::RefreshActivity() {
  // This comes before the early return because a disabled component can still have routines. Its
  // active state doesn't change when the object goes inactive, yet they must end.
  if (!object_->ActiveInHierarchy()) StopAllRoutines();
  const bool active = created_ && enabled_ && object_->ActiveInHierarchy();
  // The new state is stored before the callbacks, so a callback that changes the component again
  // compares with the current state.
  if (std::exchange(active_, active) == active) return;
  ++Scene::Current().revision_;
  if (!active) return OnDisabled();
  Service<Ticker>().Enlist(*this);
  OnEnabled();
}

}  // namespace Marbeck::Platform
