/*
 * Runs a child program with its output and errors joined in one pipe, and lets a test wait on what
 * it prints. WaitUntil() drives everything: it checks the condition, runs the action, then listens
 * for at most 400 ms, so output is gathered only while something waits.
 */
#include "tests/program/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Marbeck {
namespace {

using Clock = std::chrono::steady_clock;

/// Only a failing test waits this long.
constexpr std::chrono::minutes kPatience{5};
constexpr int kListenMs = 400;

}  // namespace

Process::Process(Words command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("No process can be started.");
  if (id_ == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp() failed; the message goes into the pipe, and _exit() leaves the
    // buffers copied from the parent unflushed.
    perror(arguments[0]);
    _exit(EXIT_FAILURE);
  }
  // While the parent held a write end, read() would never report the end of the output.
  close(ends[1]);
  pipe_ = ends[0];
}

Process::~Process() {
  if (id_ != 0) {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
  close(pipe_);
}

void Process::Listen() {
  pollfd readable{.fd = pipe_, .events = POLLIN, .revents = 0};
  if (poll(&readable, 1, kListenMs) != 1) return;
  char bytes[1 << 16];
  const ssize_t count = read(pipe_, bytes, sizeof bytes);
  isOutputClosed_ = count == 0;
  if (count > 0) output_.append(bytes, static_cast<std::size_t>(count));
}

void Process::WaitUntil(std::string_view what, const std::function<bool()>& condition,
                        const std::function<void()>& action) {
  for (const auto deadline = Clock::now() + kPatience; !condition(); Listen()) {
    // The condition was checked first, so closed output ends WaitForEnd() normally but fails other
    // waits at once.
    if (isOutputClosed_ || Clock::now() > deadline) {
      throw std::runtime_error(fmt::format("Waited in vain for: {}\nThe output was:\n{}", what, output_));
    }
    if (action) action();
  }
}

void Process::WaitFor(std::string_view text, const std::function<void()>& action) {
  WaitUntil(text, [&] { return HasPrinted(text); }, action);
}

int Process::WaitForEnd() {
  WaitUntil("the end", [this] { return isOutputClosed_; });
  int status = 0;
  // Clearing id_ keeps the destructor from signalling or reaping it again.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Process::Signal(int signal) const {
  kill(-id_, signal);
}

}  // namespace Marbeck
