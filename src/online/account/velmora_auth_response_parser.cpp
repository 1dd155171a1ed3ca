#include "online/account/velmora_auth_response_parser.h"

#include <algorithm>
#include <array>

#include "platform/core/json.h"

namespace Marbeck::ScriptsPublic {
namespace {

/// An error code and what it tells the player.
struct KnownError {
  std::string_view code;
  const char* message;
};

constexpr std::array<KnownError, 4> kKnownErrors{{
    {"invalid_user_credentials", "Email or password is incorrect."},
    {VelmoraAuthResponseParser::kUserAlreadyExists, "Account already exists. Please log in."},
    {"invalid_app_key", "App configuration error."},
    {"invalid_auth_request", "Please check your email and password."},
}};

Json Read(std::string_view json) {
  return Json::Parse(json).value_or(Json());
}

}  // namespace

std::optional<VelmoraAuthLoginResult> VelmoraAuthResponseParser::TryParseLogin(std::string_view json) {
  const Json answer = Read(json);
  const std::string& token = answer["token"].AsString();
  if (token.empty()) return std::nullopt;
  const Json& user = answer["user"];
  return VelmoraAuthLoginResult{.Token = token,
                                .UserId = user["id"].AsString(),
                                .Account = user["account"].AsString(),
                                .Status = user["status"].AsString()};
}

std::optional<std::string> VelmoraAuthResponseParser::TryParseError(std::string_view json) {
  std::string code = Read(json)["error"].AsString();
  if (code.empty()) return std::nullopt;
  return code;
}

std::optional<int> VelmoraAuthResponseParser::TryParseWalletBalance(std::string_view json) {
  const Json answer = Read(json);
  const Json& error = answer["error"];
  if (!answer["wallet"].IsObject() || !(error.IsNull() || error == Json(""))) return std::nullopt;
  const Json& balance = answer["wallet"]["balance"];
  if (balance.IsNull()) return 0;
  if (!balance.IsNumber() || balance.AsDouble() != balance.AsInt()) return std::nullopt;
  return balance.AsInt();
}

bool VelmoraAuthResponseParser::IsKnownError(std::string_view errorCode) {
  return std::ranges::count(kKnownErrors, errorCode, &KnownError::code) > 0;
}

std::string VelmoraAuthResponseParser::ToUserMessage(std::string_view errorCode) {
  const auto known = std::ranges::find(kKnownErrors, errorCode, &KnownError::code);
  return known != kKnownErrors.end() ? known->message : "Network error. Please try again.";
}

}  // namespace Marbeck::ScriptsPublic
