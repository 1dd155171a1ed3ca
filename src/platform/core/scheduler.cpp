/*
 * Runs routines and delayed calls for components. Start runs a routine at once up to its first
 * wait, which Suspend stores in the job; RunFrame and RunEndOfFrame later resume the jobs whose
 * wait is over. Ending a job marks it and frees its routine, but the job stays listed until a pass
 * is through, because loops further up the stack may still be walking the list.
 */
#include "platform/core/scheduler.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {
namespace {

// Durations are floats, so 0.2 s is a hair more than six frames of 1/30 s.
constexpr double kRoundingSeconds = 1e-5;

bool HasCome(double moment, double now) {
  return now + kRoundingSeconds >= moment;
}

bool IsOver(const Wait& wait) {
  switch (wait.kind) {
    case Wait::Kind::GameTime:
      return HasCome(wait.until, Time::Now());
    case Wait::Kind::RealTime:
      return HasCome(wait.until, Time::Real());
    case Wait::Kind::Condition:
      return wait.condition();
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

}  // namespace

RoutineId Scheduler::Start(Component& owner, Routine routine, std::string name) {
  if (!owner.Object().ActiveInHierarchy()) {
    Log::Error("A routine can't start on the inactive object {}.", owner.Object().Path());
    return {};
  }
  if (routine.IsDone()) return {};

  // The routine may start others while it runs below and make the list grow. The job stays put
  // behind its unique_ptr, so this reference holds.
  RoutineJob& job = *routines_.emplace_back(std::make_unique<RoutineJob>());
  job.owner = owner;
  job.name = std::move(name);
  job.id = RoutineId{++lastId_};
  job.resumeAt = routine.Entry();
  job.routine = std::move(routine);
  owner.everRanRoutine_ = true;
  Resume(job);
  return job.id;
}

// Needs a routine inside Resume, as it writes to current_. The resume point may lie in a task that
// the job's routine awaits.
void Scheduler::Suspend(Wait wait, std::coroutine_handle<> resumeAt) {
  current_->wait = std::move(wait);
  current_->resumeAt = resumeAt;
  current_->waitFrame = Time::FrameCount();
  current_->waitPass = pass_;
}

void Scheduler::Resume(RoutineJob& job) {
  // One routine may start another, so the outer job is put back for its own next Suspend.
  RoutineJob* outer = std::exchange(current_, &job);
  job.executing = true;
  job.resumeAt.resume();
  job.executing = false;
  current_ = outer;
  if (job.ended || job.routine.IsDone()) End(job);
}

// A routine that is stopped while it executes runs on to its next wait, and is released there.
void Scheduler::End(RoutineJob& job) {
  job.ended = true;
  if (job.executing) return;
  job.wait = {};
  job.routine = {};
}

// Releasing a routine runs its destructors, which may start others: hence the indices.
void Scheduler::Stop(RoutineId id) {
  for (std::size_t index = 0; index < routines_.size(); ++index) {
    if (routines_[index]->id == id) End(*routines_[index]);
  }
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  // Counted first, so a routine started by a destructor here isn't stopped with the old ones.
  for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
    if (routines_[index]->Matches(owner, name)) End(*routines_[index]);
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(routines_, [&](const auto& job) { return job->id == id && !job->ended; });
}

void Scheduler::AddCall(Component& owner, float delay, float interval, std::function<void()> call, std::string name) {
  calls_.push_back(
      std::make_unique<CallJob>(CallJob{{owner, std::move(name)}, std::move(call), Time::Now() + delay, interval}));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
  for (const auto& job : calls_) {
    if (job->Matches(owner, name)) job->ended = true;
  }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const auto& job) { return job->Matches(owner, name); });
}

void Scheduler::RunFrame() {
  const std::int64_t frame = Time::FrameCount();
  // A wait begun in this frame is left for a later one: 0 s begun in frame 10 ends in frame 11 at
  // the earliest.
  ResumeWhere([frame](const RoutineJob& job) { return job.waitFrame < frame && IsOver(job.wait); });
  RunDueCalls();
}

void Scheduler::RunEndOfFrame() {
  ResumeWhere([](const RoutineJob& job) { return job.wait.kind == Wait::Kind::EndOfFrame; });
  std::erase_if(routines_, [](const auto& job) { return job->ended; });
}

void Scheduler::ResumeWhere(const std::function<bool(const RoutineJob&)>& isDue) {
  ++pass_;
  for (std::size_t index = 0; index < routines_.size(); ++index) {
    RoutineJob& job = *routines_[index];
    // A routine that waits for the end of the frame again during this pass bears its number, and
    // so isn't resumed twice.
    if (!job.ended && job.waitPass < pass_ && isDue(job)) Resume(job);
  }
}

void Scheduler::RunDueCalls() {
  const double now = Time::Now();
  for (std::size_t index = 0, count = calls_.size(); index < count; ++index) {
    CallJob& job = *calls_[index];
    if (job.ended || !job.owner || !HasCome(job.due, now)) continue;
    // Set before the call, so that a one-off call no longer counts as pending while it runs.
    job.ended = job.interval <= 0;
    // Counts from the due time, so the rhythm doesn't drift. Late calls catch up one per frame:
    // due at 1.0 with an interval of 0.5 and made at 2.1, the next is due at 1.5 and runs in the
    // following frame.
    job.due += job.interval;
    job.call();
  }
  std::erase_if(calls_, [](const auto& job) { return job->ended || !job->owner; });
}

}  // namespace Marbeck::Platform
