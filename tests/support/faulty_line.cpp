/*
 * Listens on a loopback port, records what arrives, and either passes it to the back end or spoils
 * the answer. The server's threads enter through Handle, which asks Admit for a verdict and then
 * forwards or answers by the kind of fault. The test's own thread sets and lifts faults and reads
 * the record. One mutex guards everything both sides share, and it isn't held while a request is
 * forwarded.
 */
#include "tests/support/faulty_line.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace Marbeck {

constexpr const char* kJson = "application/json";

FaultyLine::FaultyLine(std::string backendAddress)
    : backendAddress_(std::move(backendAddress)), server_(std::make_unique<httplib::Server>()) {
  const httplib::Server::Handler handle = std::bind_front(&FaultyLine::Handle, this);
  server_->Get(".*", handle).Post(".*", handle).Put(".*", handle).set_tcp_nodelay(true).set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the address is complete by the time the constructor
  // returns.
  address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

FaultyLine::~FaultyLine() {
  // Requests held in Admit must be let go first, or the join would wait for them for ever.
  Mend();
  server_->stop();
  listener_.join();
}

void FaultyLine::Break(std::string route, Fault fault) {
  const std::scoped_lock lock(mutex_);
  brokenRoute_ = std::move(route);
  fault_ = std::move(fault);
}

void FaultyLine::Mend() {
  const std::scoped_lock lock(mutex_);
  // An empty route matches no request, because Admit's routes contain at least the space.
  brokenRoute_.clear();
  holding_ = false;
  // Waiters watch this count and not the route, so a Break straight after a Mend can't keep them
  // asleep.
  ++mendings_;
  mended_.notify_all();
}

bool FaultyLine::IsHolding() {
  const std::scoped_lock lock(mutex_);
  return holding_;
}

std::vector<FaultyLine::Seen> FaultyLine::Requests(const std::string& route) {
  const std::scoped_lock lock(mutex_);
  std::vector<Seen> requests;
  for (const auto& [seenRoute, request] : seen_) {
    if (seenRoute == route) requests.push_back(request);
  }
  return requests;
}

void FaultyLine::Handle(const httplib::Request& request, httplib::Response& response) {
  const auto fault = Admit(request);
  if (!fault) return Forward(request, response);
  const std::string echo = request.target + request.body;
  switch (fault->kind) {
    case Kind::Answer:
      response.status = fault->status;
      return response.set_content(fault->body, kJson);
    case Kind::Echo:
      response.status = 500;
      return response.set_content(nlohmann::json{{"error", echo}, {"message", echo}}.dump(), kJson);
    case Kind::CutOff:
      // Announces 100 bytes more than it has, then returns false to drop the connection: a 20-byte
      // body is announced as 120.
      return response.set_content_provider(fault->body.size() + 100, kJson,
                                           [body = fault->body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                             sink.write(body.data(), body.size());
                                             return false;
                                           });
    case Kind::LoseAnswer:
      Forward(request, response);
      [[fallthrough]];
    case Kind::Hang:
      // The wait has already taken place in Admit. After LoseAnswer this overwrites the back end's
      // real answer.
      response.status = 502;
      return response.body.clear();
    case Kind::Delay:
      return Forward(request, response);
  }
}

std::optional<FaultyLine::Fault> FaultyLine::Admit(const httplib::Request& request) {
  std::unique_lock lock(mutex_);
  const std::string route = request.method + " " + request.path;
  // Recorded before any fault applies, so held and spoiled requests are listed too.
  seen_.emplace_back(route, Seen{request.target, request.get_header_value("Content-Type"), request.body});
  if (route != brokenRoute_) return std::nullopt;
  // Copied before the wait, so a later Break doesn't change the fault of a request already held.
  Fault fault = fault_;
  if (fault.kind == Kind::Hang || fault.kind == Kind::Delay) {
    holding_ = true;
    // Waiting releases the mutex, so Mend, IsHolding and other requests can go on meanwhile.
    mended_.wait(lock, [this, before = mendings_] { return mendings_ != before; });
  }
  return fault;
}

void FaultyLine::Forward(const httplib::Request& request, httplib::Response& response) const {
  httplib::Client client(backendAddress_);
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  const auto result = request.method == "GET"   ? client.Get(request.target)
                      : request.method == "PUT" ? client.Put(request.target, request.body, kJson)
                                                : client.Post(request.target, request.body, kJson);
  response.status = result ? result->status : 502;
  if (result) response.set_content(result->body, kJson);
}

}  // namespace Marbeck
