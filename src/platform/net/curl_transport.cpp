/*
 * Runs HTTP requests on the caller's thread through libcurl's multi interface. `Start` configures
 * an easy handle and joins it to the shared multi handle, and `Advance` then drives all joined
 * handles together. When libcurl reports one as ended, the pointer stored in that handle leads
 * back to its `CurlTransfer`, whose `Finish` fills in the response. Destroying a transfer takes
 * its handle out of the multi handle, whether or not it has ended.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include <optional>

#include "platform/net/transport.h"
#include "platform/net/url.h"

namespace Marbeck::Platform {
namespace {

constexpr std::size_t kMaxAnswerBytes = 8 * 1024 * 1024;
constexpr long kFirstErrorCode = 400;

/// One easy handle; it shares the multi handle so that it may outlive the transport.
class CurlTransfer final : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<CURLM> multi, const HttpRequest& request, const std::string& authoritiesFile)
      : multi_(std::move(multi)) {
    Configure(request);
    if (!authoritiesFile.empty()) curl_easy_setopt(easy_.get(), CURLOPT_CAINFO, authoritiesFile.c_str());
    // A handle that could not join will have no completion message, so the transfer ends here with
    // an error instead of staying without a response.
    if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  ~CurlTransfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  const HttpResponse* Response() const override { return response_ ? &*response_ : nullptr; }

  // Moves the collected body out, so it must run once per transfer. A 404 keeps its body and gets
  // the error "HTTP 404"; a connection that fails before any answer leaves the code at 0 and gets
  // libcurl's text.
  void Finish(CURLcode result) {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    response_ = {.code = static_cast<int>(code), .body = std::move(received_)};
    if (result != CURLE_OK) {
      response_->error = curl_easy_strerror(result);
    } else if (code >= kFirstErrorCode) {
      response_->error = fmt::format("HTTP {}", code);
    }
  }

 private:
  void Configure(const HttpRequest& request) {
    CURL* easy = easy_.get();
    // `FinishEnded` reads this address back, so the object must stay where it was built.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Aborting must not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // An empty proxy name also overrides proxies set in the environment. A loopback address would
    // otherwise be resolved by the proxy, on another machine.
    if (const auto url = ParseUrl(request.url); url && url->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
      // The size must be set before the copy, which otherwise stops at the first zero byte.
      // Supplying a body makes libcurl choose POST, and the custom method above replaces that
      // verb.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // A name without a value removes one of the headers that libcurl adds by itself.
    AddHeader("Accept:");
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
    // libcurl keeps a pointer to this list and does not copy it, so `headers_` has to outlast its
    // use by the handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
  }

  void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  // Any return value other than `size` makes libcurl end the transfer with a write error. A body
  // of exactly 8 MiB still passes; one byte more does not.
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
    std::string& received = static_cast<CurlTransfer*>(transfer)->received_;
    if (received.size() + size > kMaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    received.append(data, size);
    return size;
  }

  // Members are destroyed from last to first: the easy handle goes before the header list it
  // points to, and the multi handle is let go last.
  std::shared_ptr<CURLM> multi_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::string received_;
  std::optional<HttpResponse> response_;
};

/// Drives all transfers through one multi handle.
class CurlTransport final : public Transport {
 public:
  explicit CurlTransport(std::string authoritiesFile) : authoritiesFile_(std::move(authoritiesFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Runs once the transport and the last transfer have both released the handle, so the global
    // cleanup cannot come before a transfer's own.
    multi_.reset(curl_multi_init(), [](CURLM* multi) {
      curl_multi_cleanup(multi);
      curl_global_cleanup();
    });
  }

  std::unique_ptr<Transfer> Start(HttpRequest request) override {
    return std::make_unique<CurlTransfer>(multi_, request, authoritiesFile_);
  }

  void Advance(std::chrono::milliseconds maxWait) override {
    using Clock = std::chrono::steady_clock;
    // Even a wait of 0 performs one round. Ended transfers are finished before the exit test, so
    // their responses are ready on return. Rounding up turns 0.4 ms left into a poll of 1 ms,
    // where 0 would make the loop spin.
    const auto deadline = Clock::now() + maxWait;
    while (true) {
      int inFlight = 0;
      curl_multi_perform(multi_.get(), &inFlight);
      FinishEnded();
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (inFlight == 0 || left.count() <= 0) return;
      curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
  }

 private:
  void FinishEnded() {
    int queued = 0;
    // The handle stays joined here; its `CurlTransfer` removes it on destruction.
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
    }
  }

  std::string authoritiesFile_;
  std::shared_ptr<CURLM> multi_;
};

}  // namespace

std::unique_ptr<Transport> MakeCurlTransport(std::string authoritiesFile) {
  return std::make_unique<CurlTransport>(std::move(authoritiesFile));
}

}  // namespace Marbeck::Platform
