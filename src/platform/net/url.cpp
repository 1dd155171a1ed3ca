/*
 * Reads addresses with libcurl's own parser, so that checks on scheme and host agree with what a
 * transfer would use, and percent-encodes text.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace Marbeck::Platform {
namespace {

std::optional<std::string> GetPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  // Frees libcurl's buffer after the returned string has been copied from it.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

bool Url::IsLoopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::optional<Url> ParseUrl(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  // The flag looks at the raw text, so a bare "?" at the end counts even though its query is
  // empty.
  return Url{.scheme = GetPart(url.get(), CURLUPART_SCHEME).value_or(""),
             .host = GetPart(url.get(), CURLUPART_HOST).value_or(""),
             .hasUserQueryOrFragment = text.find_first_of("@?#") != std::string::npos};
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The cast keeps bytes above 0x7F from turning negative: "é" in UTF-8 becomes "%C3%A9".
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace Marbeck::Platform
