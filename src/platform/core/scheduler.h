#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// Keeps the waiting routines and delayed calls, and runs those that are due in the order they were started.
class Scheduler {
 public:
  RoutineId Start(Component& owner, Routine routine, std::string name);
  /// Parks the running routine.
  void Suspend(Wait wait, std::coroutine_handle<> resumeAt);
  void Stop(RoutineId id);
  /// An empty name stands for all of the owner's.
  void Stop(const Component& owner, std::string_view name);
  bool IsRunning(RoutineId id) const;

  /// An interval of 0 calls once.
  void AddCall(Component& owner, float delay, float interval, std::function<void()> call, std::string name);
  void CancelCalls(const Component& owner, std::string_view name);
  bool IsCallPending(const Component& owner, std::string_view name) const;

  void RunFrame();
  void RunEndOfFrame();

 private:
  struct Job {
    bool Matches(const Component& component, std::string_view wanted) const {
      return !ended && owner == &component && (wanted.empty() || name == wanted);
    }

    Handle<Component> owner;
    std::string name;
    bool ended = false;
  };
  struct RoutineJob : Job {
    RoutineId id{};
    Routine routine;
    std::coroutine_handle<> resumeAt;
    Wait wait;
    std::int64_t waitFrame = 0;
    std::uint64_t waitPass = 0;
    bool executing = false;
  };
  struct CallJob : Job {
    std::function<void()> call;
    double due = 0;
    float interval = 0;
  };

  void Resume(RoutineJob& job);
  void End(RoutineJob& job);
  void ResumeWhere(const std::function<bool(const RoutineJob&)>& isDue);
  void RunDueCalls();

  std::vector<std::unique_ptr<RoutineJob>> routines_;
  std::vector<std::unique_ptr<CallJob>> calls_;
  RoutineJob* current_ = nullptr;
  std::uint64_t lastId_ = 0;
  std::uint64_t pass_ = 0;
};

}  // namespace Marbeck::Platform
