#pragma once

#include <string>
#include <string_view>

#include "online/account/velmora_auth_result.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsPublic {

/// Sends the login and registration requests and checks a stored login.
class VelmoraAuthClient : public Component {
 public:
  Task<VelmoraAuthResult> Login(std::string account, std::string password);
  Task<VelmoraAuthResult> Register(std::string account, std::string password);
  /// Any failure counts as an invalid login.
  Task<VelmoraAuthResult> ValidateToken(std::string account, std::string token);

  static std::string BuildAuthRequestJson(std::string_view account, std::string_view password);
  /// The address of the wallet's balance.
  static std::string BuildValidateTokenUrl(std::string_view account, std::string_view token);

 private:
  static Task<VelmoraAuthResult> SendAuthRequest(std::string path, std::string account, std::string password,
                                                 bool parseLogin);
};

}  // namespace Marbeck::ScriptsPublic
