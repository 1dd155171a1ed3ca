#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Marbeck {

/// A running program, in a process group of its own, and all that it and its children have printed.
/// A wait that is in vain throws std::runtime_error with that output.
class Process {
 public:
  using Words = std::vector<std::string>;

  explicit Process(Words command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Repeats `action`, if there is one, until the condition holds.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                 const std::function<void()>& action = {});
  void WaitFor(std::string_view text, const std::function<void()>& action = {});
  /// Until it and every child that shares its output have ended. Gives its exit status, or minus the fatal signal.
  int WaitForEnd();
  /// Signals the whole group, as a terminal does.
  void Signal(int signal) const;

  const std::string& Output() const { return output_; }
  bool HasPrinted(std::string_view text) const { return output_.find(text) != output_.npos; }

 private:
  void Listen();

  pid_t id_ = 0;
  int pipe_ = -1;
  bool isOutputClosed_ = false;
  std::string output_;
};

}  // namespace Marbeck
