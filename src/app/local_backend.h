#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Marbeck {

/// A `zephyrun-backend` process on a free loopback port, which ends with this object or with the thread that made it.
class LocalBackend {
 public:
  /// Runs the program that lies beside this one, with its database in `dataFolder`. Null when it does not come up; the
  /// reason is then on standard error.
  static std::unique_ptr<LocalBackend> Start(const std::filesystem::path& dataFolder, const std::string& appKey);

  explicit LocalBackend(pid_t process) : process_(process) {}
  ~LocalBackend();
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  /// Such as "http://127.0.0.1:40123"; it serves as both `BaseUrl` and `WebsiteUrl`.
  const std::string& Address() const { return address_; }
  pid_t ProcessId() const { return process_; }

 private:
  pid_t process_;
  std::string address_;
};

}  // namespace Marbeck
