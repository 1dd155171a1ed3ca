#pragma once

#include <optional>
#include <string>

namespace Marbeck::Platform {

/// The host's in-app checkout page, as `Service<WebView>()`. The desktop has none, which is what this base reports.
class WebView {
 public:
  virtual ~WebView() = default;

  /// Shows `url` and returns nothing, or returns why it can't. A view that was shown later reports its closing through
  /// `HostMessages`, to the scene object named `notifyObject`.
  virtual std::optional<std::string> Show(const std::string& /*url*/, const std::string& /*returnUrl*/,
                                          const std::string& /*notifyObject*/) {
    return "This host has no web view.";
  }
};

}  // namespace Marbeck::Platform
