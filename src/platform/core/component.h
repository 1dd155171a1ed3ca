#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/service.h"

namespace Marbeck::Platform {

/// A piece of behaviour on a scene object. Override the callbacks you need, and don't call Component's own.
class Component : public Referable {
 public:
  SceneObject& Object() const { return *object_; }
  const std::string& Name() const { return object_->Name(); }
  /// Another component of the same object.
  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsActive() const { return active_; }

  /// Names the fields that templates set and clones copy. It runs before the component is created.
  virtual void Describe(Fields&) {}

  /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineId routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Delayed and repeating calls count game time and go on while the object is inactive.
  void CallAfter(float seconds, std::function<void()> call, std::string name = {});
  void CallRepeatedly(float firstDelay, float interval, std::function<void()> call, std::string name = {});
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

 protected:
  /// When the object first becomes active, with all its template's components and settings in place.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  /// Only for a component that was created.
  virtual void OnDestroyed() {}

  /// Once, before the first of the three below.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() { Unsubscribe(Tick::FixedStep); }
  virtual void OnFrame() { Unsubscribe(Tick::Frame); }
  virtual void OnLateFrame() { Unsubscribe(Tick::LateFrame); }

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Runtime;
  friend class Scene;
  friend class SceneObject;
  friend class Scheduler;
  friend class Ticker;

  enum class Tick { FixedStep, Frame, LateFrame };
  static constexpr unsigned Bit(Tick tick) { return 1u << static_cast<int>(tick); }

  // A component that doesn't override a tick leaves that list the first time it is called.
  void Unsubscribe(Tick tick) { unwantedTicks_ |= Bit(tick); }
  void CreateIfActive();
  void RefreshActivity();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool active_ = false;
  bool created_ = false;
  bool started_ = false;
  bool everRanRoutine_ = false;
  unsigned unwantedTicks_ = 0;
  unsigned listedTicks_ = 0;
};

}  // namespace Marbeck::Platform
