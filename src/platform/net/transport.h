#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Marbeck::Platform {

/// One HTTP request; `timeout` limits the whole transfer in true time.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers = {};
  std::string body = {};
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

/// How a transfer ended; `code` is 0 when no answer arrived, and `error` is empty unless it failed or the code is an
/// error.
struct HttpResponse {
  int code = 0;
  std::string body = {};
  std::string error = {};
};

/// A request under way; destroying it aborts the request.
class Transfer {
 public:
  virtual ~Transfer() = default;

  /// Null until the transfer has ended.
  virtual const HttpResponse* Response() const = 0;
};

/// Carries HTTP requests without threads: they advance only inside `Advance`.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::unique_ptr<Transfer> Start(HttpRequest request) = 0;
  /// Moves every transfer on, until none is in flight or `maxWait` has passed.
  virtual void Advance(std::chrono::milliseconds maxWait) = 0;
};

/// The real network, through libcurl: http and https only, certificates verified, no redirects. The authorities in the
/// PEM file `authoritiesFile`, if one is named, are trusted in place of the system's bundle.
std::unique_ptr<Transport> MakeCurlTransport(std::string authoritiesFile = {});

}  // namespace Marbeck::Platform
