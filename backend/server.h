#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/api.h"
#include "backend/store.h"

namespace httplib {
class Server;
}

namespace Marbeck::Backend {

/// How to run a server; port 0 picks a free one.
struct Options {
  std::string databaseFile;
  std::string appKey;
  int port = 0;
  /// The game's own back end takes addresses that differ only in case for one account; others tell them apart.
  bool foldAccountCase = true;
};

/// Serves the API and the web pages on the loopback interface, from construction to destruction.
class Server {
 public:
  /// Throws when the database cannot be opened or the port is taken.
  explicit Server(const Options& options);
  ~Server();

  /// Such as "http://127.0.0.1:8080".
  const std::string& Address() const { return address_; }

 private:
  void RouteApi();
  void RoutePages();

  Store store_;
  std::unique_ptr<httplib::Server> http_;
  std::string address_;
  Api api_;
  std::thread listener_;
};

}  // namespace Marbeck::Backend
