#pragma once

#include <string>
#include <utility>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// What the back end tells about a successful login.
struct VelmoraAuthLoginResult {
  std::string Token;
  std::string UserId;
  std::string Account;
  std::string Status;
};

/// How a login, a registration or the check of a stored login ended; `Message` is for the player.
struct VelmoraAuthResult {
  static VelmoraAuthResult Ok(VelmoraAuthLoginResult login = {}) {
    return {.Success = true, .Login = std::move(login)};
  }
  static VelmoraAuthResult Fail(std::string errorCode, std::string message) {
    return {.ErrorCode = std::move(errorCode), .Message = std::move(message)};
  }

  bool Success = false;
  std::string ErrorCode;
  std::string Message;
  VelmoraAuthLoginResult Login;
};

}  // namespace Marbeck::ScriptsPublic
