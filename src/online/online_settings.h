#pragma once

#include <optional>
#include <string>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// Where the back end is and how the game names itself there; a service that the app fills in at start.
struct OnlineSettings {
  std::string BaseUrl;
  std::string AppKey;
  std::string WebsiteUrl;
};

/// What is wrong with the settings, in words that never show the key. An empty address passes: a local back end will
/// supply it.
std::optional<std::string> CheckOnlineSettings(const OnlineSettings& settings);

/// The public information of the game.
struct ZephyrunPublicInfo {
  static constexpr const char* CompanyName = "Operator information pending";
  static constexpr const char* RegisteredAddress = "";
  static constexpr const char* SupportEmail = "";

  static std::string WebsiteUrl();
  static std::string PrivacyUrl() { return WebsiteUrl() + "/privacy"; }
  static std::string TermsUrl() { return WebsiteUrl() + "/terms"; }
  static std::string ContactUrl() { return WebsiteUrl() + "/contact"; }
  static std::string PaymentReturnUrl();
};

}  // namespace Marbeck::ScriptsPublic
