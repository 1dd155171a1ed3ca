#pragma once

#include <string>
#include <string_view>

namespace Marbeck::Platform {

/// Opens web pages outside the game, as `Service<Browser>()`. This base opens nothing; replace `Launch`.
class Browser {
 public:
  virtual ~Browser() = default;

  /// False, with a warning, when the address is not a plain http or https one or no browser took it.
  bool Open(const std::string& url);

 protected:
  virtual bool Launch(const std::string& /*url*/) { return false; }
};

/// The desktop's default browser.
class SystemBrowser : public Browser {
 protected:
  bool Launch(const std::string& url) override;
};

/// Whether the text is an http or https address with a host and without white space or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace Marbeck::Platform
