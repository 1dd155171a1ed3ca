/*
 * Checks an address before handing it to the platform's launcher. Open does the checking and the
 * logging, so a subclass replaces just the launch itself.
 */
#include "platform/host/browser.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"

namespace Marbeck::Platform {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
         std::string_view("/?#\\").find(url[scheme.size()]) == std::string_view::npos;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  // As unsigned values, the bytes of non-ASCII UTF-8 text don't count as control characters.
  const auto isSpaceOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) && std::ranges::none_of(url, isSpaceOrControl);
}

bool Browser::Open(const std::string& url) {
  // A checkout address may carry a secret, so no address is ever logged.
  if (!IsWebAddress(url)) {
    Log::Warning("[Host] Refused to open an address that is not http or https.");
    return false;
  }
  if (Launch(url)) return true;
  Log::Warning("[Host] No browser took the address.");
  return false;
}

bool SystemBrowser::Launch(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Marbeck::Platform
