#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Marbeck::Platform {

/// The parts of an absolute address that decide whether it may be used.
struct Url {
  bool IsLoopback() const;
  /// https, or http that never leaves this device.
  bool IsSecure() const { return scheme == "https" || (scheme == "http" && IsLoopback()); }

  std::string scheme;
  std::string host;
  bool hasUserQueryOrFragment = false;
};

/// Reads an address exactly as the transport would.
std::optional<Url> ParseUrl(const std::string& text);

/// Percent-encodes every byte except the unreserved characters of RFC 3986.
std::string EscapeUrl(std::string_view text);

}  // namespace Marbeck::Platform
