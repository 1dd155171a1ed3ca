#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Marbeck::Platform {

/// The app around the game, as `Service<HostActivity>()`. This base stands for no host at all: every call fails.
class HostActivity {
 public:
  virtual ~HostActivity() = default;

  /// Calls the host's method of that name. Gives its answer (empty when it has none), or nothing when the call failed.
  std::optional<std::string> Call(std::string_view method, std::string_view argument = {}) {
    return Answer(method, argument);
  }

 protected:
  virtual std::optional<std::string> Answer(std::string_view /*method*/, std::string_view /*argument*/) {
    return std::nullopt;
  }
};

}  // namespace Marbeck::Platform
