#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/account/velmora_auth_result.h"

namespace Marbeck::ScriptsPublic {

/// Reads the back end's account and wallet answers, and words its error codes for the player.
class VelmoraAuthResponseParser {
 public:
  static constexpr std::string_view kUserAlreadyExists = "user_already_exists";

  static std::optional<VelmoraAuthLoginResult> TryParseLogin(std::string_view json);
  static std::optional<std::string> TryParseError(std::string_view json);
  static std::optional<int> TryParseWalletBalance(std::string_view json);

  static bool IsKnownError(std::string_view errorCode);
  static std::string ToUserMessage(std::string_view errorCode);
};

}  // namespace Marbeck::ScriptsPublic
