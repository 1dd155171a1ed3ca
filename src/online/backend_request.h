#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "data/namespaces.h"
#include "platform/core/task.h"
#include "platform/net/transport.h"

// What all clients of the back end share: how a request is built, sent, judged and logged.
namespace Marbeck::ScriptsPublic {

inline constexpr std::chrono::seconds RequestTimeoutSeconds{15};
/// How long a request may hold the app once it quits, when no frame is left to carry it.
inline constexpr std::chrono::milliseconds QuitRequestTimeout{3000};

const std::string& AppKey();

/// The address of `path` with the application key in its query, and in the second form a session too.
std::string QueryUrl(std::string_view path);
std::string QueryUrl(std::string_view path, std::string_view account, std::string_view token);

HttpRequest GetRequest(std::string url);
HttpRequest JsonRequest(std::string method, std::string_view path, std::string body);

/// Puts a backslash before each backslash and double quote, for a value of a hand-written body.
std::string EscapeQuotes(std::string_view text);

/// The text without the application key and `token`, fit for a log line or a screen.
std::string HideSecrets(std::string_view text, std::string_view token);

bool IsRequestOk(const HttpResponse& response);
/// Sends once and gives up after `RequestTimeoutSeconds` of real time.
Task<HttpResponse> SendWithTimeout(HttpRequest request);

/// "code=500 error=HTTP 500", and in the second form " body=" and the start of the answer too.
std::string DescribeFailure(const HttpResponse& response, std::string_view token = {});
std::string DescribeFailureWithBody(const HttpResponse& response, std::string_view token);

}  // namespace Marbeck::ScriptsPublic
