#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

namespace Detail {

template <class T>
struct TaskResult {
  void return_value(T value) { result = std::move(value); }
  T Take() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace Detail

/// A coroutine that does nothing until a component starts it or another one awaits it, and that ends with whichever
/// did. Take arguments by value, and never make a capturing lambda one: it outlives them.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type : Detail::TaskResult<T> {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine finished) noexcept { return finished.promise().caller; }
    };

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Task() = default;
  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  bool IsDone() const { return !coroutine_ || coroutine_.done(); }
  std::coroutine_handle<> Entry() const { return coroutine_; }

  bool await_ready() const { return IsDone(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  T await_resume() { return coroutine_.promise().Take(); }

 private:
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

using Routine = Task<void>;

}  // namespace Marbeck::Platform
