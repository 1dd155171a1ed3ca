#include "app/local_backend.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/core/assets.h"

namespace Marbeck {
namespace {

constexpr const char* kProgramName = "zephyrun-backend";
constexpr const char* kDatabaseName = "backend.sqlite";
constexpr int kStartTimeoutMs = 20000;

/// Runs between `fork` and `exec`, where only system calls are safe.
[[noreturn]] void BecomeBackend(char* const* arguments, int output, pid_t parent) {
  // In a process group of its own, Ctrl-C leaves it running for the game's last upload.
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0) {
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execv(arguments[0], arguments);
  }
  _exit(EXIT_FAILURE);
}

pid_t Spawn(std::vector<std::string> command, int output) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) BecomeBackend(arguments.data(), output, parent);
  return child;
}

/// Empty unless a whole line arrives in time.
std::string ReadLine(int input) {
  std::string line;
  pollfd readable{.fd = input, .events = POLLIN, .revents = 0};
  char c = 0;
  while (TEMP_FAILURE_RETRY(poll(&readable, 1, kStartTimeoutMs)) == 1 && read(input, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  return "";
}

}  // namespace

std::unique_ptr<LocalBackend> LocalBackend::Start(const std::filesystem::path& dataFolder, const std::string& appKey) {
  std::error_code ignored;  // A failure keeps the program from answering, which is reported below.
  std::filesystem::create_directories(dataFolder, ignored);
  const auto program = Assets::ProgramDirectory() / kProgramName;

  std::unique_ptr<LocalBackend> backend;
  if (int ends[2]; pipe2(ends, O_CLOEXEC) == 0) {
    const pid_t process =
        Spawn({program, "--db", dataFolder / kDatabaseName, "--port", "0", "--app-key", appKey}, ends[1]);
    close(ends[1]);
    if (process > 0) {
      backend = std::make_unique<LocalBackend>(process);
      backend->address_ = ReadLine(ends[0]);
    }
    close(ends[0]);
  }
  if (backend && !backend->address_.empty()) return backend;
  fmt::print(stderr, "The local back end did not start: {}\n", program.string());
  return nullptr;
}

LocalBackend::~LocalBackend() {
  kill(process_, SIGTERM);
  TEMP_FAILURE_RETRY(waitpid(process_, nullptr, 0));
}

}  // namespace Marbeck
