/*
 * Checks the online settings and builds addresses from them. `CheckOnlineSettings` tests both
 * addresses and then the key, and returns the text of the first problem, or nothing when all pass.
 * The getters read the settings service at each call and don't run these checks themselves.
 */
#include "online/online_settings.h"

#include <fmt/core.h>

#include "platform/core/service.h"
#include "platform/net/url.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::size_t kAppKeyLength = 29;
constexpr const char* kAppKeyCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_";

std::optional<std::string> CheckAddress(std::string_view setting, const std::string& address) {
  // An empty address passes, as a setting that wasn't given.
  if (address.empty()) return std::nullopt;
  const auto url = ParseUrl(address);
  if (!url || !url->IsSecure()) {
    return fmt::format("{} must be an https address; plain http is accepted for loopback only.", setting);
  }
  // `PaymentReturnUrl` appends a path that starts with "/", so a trailing one here would be
  // doubled.
  if (url->hasUserQueryOrFragment || address.ends_with('/')) {
    return fmt::format("{} must have no user name, query, fragment or trailing \"/\".", setting);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckOnlineSettings(const OnlineSettings& settings) {
  if (auto problem = CheckAddress("BaseUrl", settings.BaseUrl)) return problem;
  if (auto problem = CheckAddress("WebsiteUrl", settings.WebsiteUrl)) return problem;
  const std::string& key = settings.AppKey;
  if (key.size() != kAppKeyLength || key.find_first_not_of(kAppKeyCharacters) != std::string::npos) {
    return fmt::format("AppKey must be {} characters: lower-case letters, digits and \"_\".", kAppKeyLength);
  }
  return std::nullopt;
}

std::string ZephyrunPublicInfo::WebsiteUrl() {
  return Service<OnlineSettings>().WebsiteUrl;
}

std::string ZephyrunPublicInfo::PaymentReturnUrl() {
  return Service<OnlineSettings>().BaseUrl + "/sites/drennix-games/payment-return";
}

}  // namespace Marbeck::ScriptsPublic
