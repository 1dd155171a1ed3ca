#include "online/backend_request.h"

#include <fmt/core.h>

#include "online/online_settings.h"
#include "platform/core/json.h"
#include "platform/core/service.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::size_t kMaxLoggedBodyBytes = 500;

std::string Hide(std::string text, std::string_view secret) {
  if (secret.empty()) return text;
  const std::string quoted = Json(secret).Dump();
  // An answer may echo the secret as it stood in the query or in the body.
  for (const std::string& form : {EscapeUrl(secret), quoted.substr(1, quoted.size() - 2), std::string(secret)}) {
    text = ReplaceAll(text, form, "***");
  }
  return text;
}

}  // namespace

const std::string& AppKey() {
  return Service<OnlineSettings>().AppKey;
}

std::string QueryUrl(std::string_view path) {
  return fmt::format("{}{}?app_key={}", Service<OnlineSettings>().BaseUrl, path, EscapeUrl(AppKey()));
}

std::string QueryUrl(std::string_view path, std::string_view account, std::string_view token) {
  return fmt::format("{}&account={}&token={}", QueryUrl(path), EscapeUrl(account), EscapeUrl(token));
}

HttpRequest GetRequest(std::string url) {
  return {.url = std::move(url), .timeout = RequestTimeoutSeconds};
}

HttpRequest JsonRequest(std::string method, std::string_view path, std::string body) {
  return {.method = std::move(method),
          .url = Service<OnlineSettings>().BaseUrl + std::string(path),
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(body),
          .timeout = RequestTimeoutSeconds};
}

std::string EscapeQuotes(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"");
}

std::string HideSecrets(std::string_view text, std::string_view token) {
  return Hide(Hide(std::string(text), token), AppKey());
}

bool IsRequestOk(const HttpResponse& response) {
  return response.error.empty() && response.code >= 200 && response.code < 300;
}

Task<HttpResponse> SendWithTimeout(HttpRequest request) {
  return Service<Http>().Send(std::move(request));
}

std::string DescribeFailure(const HttpResponse& response, std::string_view token) {
  return fmt::format("code={} error={}", response.code, HideSecrets(response.error, token));
}

std::string DescribeFailureWithBody(const HttpResponse& response, std::string_view token) {
  return fmt::format("{} body={}", DescribeFailure(response, token),
                     HideSecrets(response.body, token).substr(0, kMaxLoggedBodyBytes));
}

}  // namespace Marbeck::ScriptsPublic
