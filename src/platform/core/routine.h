#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/task.h"

// What a routine can `co_await`, besides another Routine or Task.
namespace Marbeck::Platform {

/// Names one run of a routine. The default names none.
enum class RoutineId : std::uint64_t {};

bool IsRunning(RoutineId routine);

/// A pause in a routine.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> resumeAt);
  void await_resume() const {}

  Kind kind = Kind::GameTime;
  double until = 0;
  std::function<bool()> condition;
};

/// The timed waits last at least until the next frame.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait NextFrame();
/// After this frame's drawing; from there, after the next frame's.
Wait EndOfFrame();
/// Goes on at once if the condition holds, else looks once a frame.
Wait WaitUntil(std::function<bool()> condition);

}  // namespace Marbeck::Platform
