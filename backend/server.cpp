/*
 * Connects HTTP to the Api and the pages. FromQuery and FromBody turn a request into Arguments,
 * call an Api method through a member pointer and send its Reply; the checkout routes talk to the
 * store directly. The constructor opens the database, binds the port, sets the routes and only
 * then starts the listener thread, while the destructor stops and joins it. An exception from a
 * handler ends in ReportFailure as a 500.
 */
#include "backend/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "backend/pages.h"

namespace Marbeck::Backend {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using Endpoint = Reply (Api::*)(const Arguments&);

constexpr const char* kLoopback = "127.0.0.1";
// Used both for the payment addresses that the Api gives out and for the route that answers them,
// so the two stay in step.
constexpr const char* kCheckoutPath = "/checkout/";
constexpr const char* kPaymentReturnPath = "/sites/drennix-games/payment-return";
constexpr std::size_t kMaxBodyBytes = 256 * 1024;
// The JSON library writes nested values by recursion, so this also bounds the stack that
// WriteProfile needs.
constexpr int kMaxJsonDepth = 32;
constexpr time_t kIdleConnectionSeconds = 1;

/// Returns the address bound.
std::string Bind(httplib::Server& http, int port) {
  // The library's own socket options would let a second server share the port.
  const auto listening = std::make_shared<socket_t>();
  // The callback is kept by the server and can run after Bind has returned, so it shares ownership
  // of the socket's holder.
  http.set_socket_options([listening](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    *listening = socket;
  });
  http.set_tcp_nodelay(true);
  // The two calls report differently: one returns the port or a negative number, the other a bool.
  // Both are brought to a port or -1.
  const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  // The library's backlog of five makes a burst of requests wait a second.
  listen(*listening, SOMAXCONN);
  return fmt::format("http://{}:{}", kLoopback, bound);
}

void Send(Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, "application/json");
}

void SendPage(Response& response, int status, const std::string& page) {
  response.status = status;
  response.set_content(page, "text/html; charset=utf-8");
}

// The library limits only bodies that declare their length, and only before they are decompressed.
std::optional<std::string> ReadBody(const ContentReader& reader) {
  std::string body;
  const bool complete = reader([&](const char* data, std::size_t size) {
    body.append(data, size);
    // Returning false stops the reader, which then reports failure. Exactly 262144 bytes still
    // pass; one more gives an empty result, as does a connection that breaks off.
    return body.size() <= kMaxBodyBytes;
  });
  return complete ? std::optional(std::move(body)) : std::nullopt;
}

std::optional<Arguments> ParseObject(const std::string& text) {
  bool tooDeep = false;
  const auto limitDepth = [&](int depth, Arguments::parse_event_t, Arguments&) {
    // Refusing a value only drops it from the result, and the parse goes on. The flag remembers
    // this, so that an object with missing parts is not taken for the whole. Malformed text gives
    // a discarded value, which is no object either.
    tooDeep = tooDeep || depth > kMaxJsonDepth;
    return !tooDeep;
  };
  Arguments parsed = Arguments::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (tooDeep || !parsed.is_object()) return std::nullopt;
  return std::make_optional(std::move(parsed));
}

httplib::Server::Handler FromQuery(Api& api, Endpoint endpoint) {
  return [&api, endpoint](const Request& request, Response& response) {
    Arguments arguments = Arguments::object();
    // Values arrive as strings, just as the Api expects them in a body. For a repeated name the
    // last one visited wins.
    for (const auto& [name, value] : request.params) arguments[name] = value;
    Send(response, (api.*endpoint)(arguments));
  };
}

httplib::Server::HandlerWithContentReader FromBody(Api& api, Endpoint endpoint) {
  return [&api, endpoint](const Request& request, Response& response, const ContentReader& reader) {
    // A multipart body is not read; the empty text in its place fails to parse and is answered
    // with 400.
    const auto body = request.is_multipart_form_data() ? std::string() : ReadBody(reader);
    if (!body) return Send(response, Reply::Error(413, "invalid_request", "The body is too large or incomplete."));
    const auto arguments = ParseObject(*body);
    if (!arguments) return Send(response, Reply::Error(400, "invalid_request", "The body must be a JSON object."));
    Send(response, (api.*endpoint)(*arguments));
  };
}

httplib::Server::Handler FixedPage(std::string page) {
  return [page = std::move(page)](const Request&, Response& response) { SendPage(response, 200, page); };
}

void ReportFailure(const Request& request, Response& response, std::exception_ptr failure) {
  try {
    // Rethrowing is the way to reach the message. It goes to stderr with the method but without
    // the request's address, whose query can carry the key and the token; the client gets a fixed
    // text.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zephyrun-backend: a {} request failed: {}\n", request.method, error.what());
  }
  Send(response, Reply::Error(500, "internal_error", "The request could not be completed."));
}

}  // namespace

Server::Server(const Options& options)
    : store_(options.databaseFile),
      http_(std::make_unique<httplib::Server>()),
      address_(Bind(*http_, options.port)),
      api_(store_, options.appKey, address_ + kCheckoutPath, options.foldAccountCase) {
  // An open connection occupies a worker and delays stopping; on loopback a new one costs nothing.
  http_->set_keep_alive_max_count(1);
  http_->set_keep_alive_timeout(kIdleConnectionSeconds);
  http_->set_payload_max_length(kMaxBodyBytes);
  // Replies carry tokens and balances, which a cache should neither keep nor serve stale.
  http_->set_default_headers({{"Cache-Control", "no-store"}});
  http_->set_exception_handler(ReportFailure);
  RouteApi();
  RoutePages();
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // Stopping has no effect until the listener runs.
  while (!http_->is_running()) std::this_thread::yield();
}

// Joining comes before the members are destroyed, because handlers use the Api and the store by
// reference.
Server::~Server() {
  http_->stop();
  listener_.join();
}

void Server::RouteApi() {
  http_->Post("/api/v1/auth/register", FromBody(api_, &Api::Register));
  http_->Post("/api/v1/auth/login", FromBody(api_, &Api::Login));
  http_->Get("/api/v1/client/catalog", FromQuery(api_, &Api::Catalog));
  http_->Get("/api/v1/client/wallet/balance", FromQuery(api_, &Api::Balance));
  http_->Post("/api/v1/client/wallet/change", FromBody(api_, &Api::ChangeWallet));
  http_->Post("/api/v1/payments/client-create", FromBody(api_, &Api::CreatePayment));
  http_->Get("/api/v1/client/user-data", FromQuery(api_, &Api::ReadProfile));
  http_->Put("/api/v1/client/user-data", FromBody(api_, &Api::WriteProfile));
}

void Server::RoutePages() {
  // The group captures the payment id, which both handlers read as matches[1]. An id with other
  // characters than lowercase hexadecimal digits does not reach them.
  const std::string checkout = fmt::format("{}([0-9a-f]+)", kCheckoutPath);
  http_->Get(checkout, [this](const Request& request, Response& response) {
    const auto payment = store_.FindPayment(request.matches[1].str());
    if (!payment) return SendPage(response, 404, PaymentFailedPage());
    SendPage(response, 200, CheckoutPage(*payment));
  });
  http_->Post(checkout, [this](const Request& request, Response& response, const ContentReader&) {
    if (!store_.Pay(request.matches[1].str())) return SendPage(response, 404, PaymentFailedPage());
    // Status 303 makes the browser fetch the next page with GET, so reloading it does not post the
    // payment again.
    response.set_redirect(kPaymentReturnPath, 303);
  });
  http_->Get(kPaymentReturnPath, FixedPage(PaymentReturnPage()));
  http_->Get("/privacy", FixedPage(PrivacyPage()));
  http_->Get("/terms", FixedPage(TermsPage()));
}

}  // namespace Marbeck::Backend
