/*
 * Builds the waits that a routine can await and hands each, with the point to resume at, to the
 * scheduler.
 */
#include "platform/core/routine.h"

#include "platform/core/scheduler.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {

bool IsRunning(RoutineId routine) {
  return Service<Scheduler>().IsRunning(routine);
}

void Wait::await_suspend(std::coroutine_handle<> resumeAt) {
  Service<Scheduler>().Suspend(std::move(*this), resumeAt);
}

// The deadline is fixed when the wait is made, not when it is awaited. NextFrame's is due at once,
// so it relies on the scheduler holding timed waits until the next frame.
Wait WaitSeconds(float seconds) {
  return {.kind = Wait::Kind::GameTime, .until = Time::Now() + seconds};
}

Wait WaitRealSeconds(float seconds) {
  return {.kind = Wait::Kind::RealTime, .until = Time::Real() + seconds};
}

Wait NextFrame() {
  return WaitSeconds(0);
}

Wait EndOfFrame() {
  return {.kind = Wait::Kind::EndOfFrame};
}

Wait WaitUntil(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

}  // namespace Marbeck::Platform
