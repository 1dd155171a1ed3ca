#include "online/account/velmora_auth_client.h"

#include "online/account/velmora_auth_response_parser.h"
#include "online/backend_request.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsPublic {
namespace {

using Parser = VelmoraAuthResponseParser;

/// What a login or a registration sends.
struct VelmoraAuthRequestBody {
  std::string ToJson() const {
    return Json::MakeObject({{"app_key", app_key}, {"account", account}, {"password", password}}).Dump();
  }

  std::string_view app_key;
  std::string_view account;
  std::string_view password;
};

/// Callers log the code, and an unknown one may be an echo of the request with its `secret`.
VelmoraAuthResult FailureFrom(const HttpResponse& response, std::string_view secret) {
  const std::string code = Parser::TryParseError(response.body).value_or("");
  return VelmoraAuthResult::Fail(Parser::IsKnownError(code) ? code : HideSecrets(code, secret),
                                 Parser::ToUserMessage(code));
}

}  // namespace

Task<VelmoraAuthResult> VelmoraAuthClient::Login(std::string account, std::string password) {
  return SendAuthRequest("/api/v1/auth/login", std::move(account), std::move(password), /*parseLogin=*/true);
}

Task<VelmoraAuthResult> VelmoraAuthClient::Register(std::string account, std::string password) {
  return SendAuthRequest("/api/v1/auth/register", std::move(account), std::move(password), /*parseLogin=*/false);
}

Task<VelmoraAuthResult> VelmoraAuthClient::ValidateToken(std::string account, std::string token) {
  const HttpResponse response = co_await SendWithTimeout(GetRequest(BuildValidateTokenUrl(account, token)));
  if (IsRequestOk(response) && Parser::TryParseWalletBalance(response.body)) {
    Log::Info("[VelmoraAuth] Token validation request succeeded.");
    co_return VelmoraAuthResult::Ok();
  }
  Log::Info("[VelmoraAuth] Token validation request failed. {}", DescribeFailure(response, token));
  co_return FailureFrom(response, token);
}

std::string VelmoraAuthClient::BuildAuthRequestJson(std::string_view account, std::string_view password) {
  return VelmoraAuthRequestBody{AppKey(), account, password}.ToJson();
}

std::string VelmoraAuthClient::BuildValidateTokenUrl(std::string_view account, std::string_view token) {
  return QueryUrl("/api/v1/client/wallet/balance", account, token);
}

Task<VelmoraAuthResult> VelmoraAuthClient::SendAuthRequest(std::string path, std::string account, std::string password,
                                                           bool parseLogin) {
  const HttpResponse response =
      co_await SendWithTimeout(JsonRequest("POST", path, BuildAuthRequestJson(account, password)));
  if (IsRequestOk(response)) {
    if (!parseLogin) co_return VelmoraAuthResult::Ok();
    if (auto login = Parser::TryParseLogin(response.body)) co_return VelmoraAuthResult::Ok(*std::move(login));
  }
  Log::Info("[VelmoraAuth] Auth request failed. path={} {}", path, DescribeFailure(response));
  co_return FailureFrom(response, password);
}

}  // namespace Marbeck::ScriptsPublic
