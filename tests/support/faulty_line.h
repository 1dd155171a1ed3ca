#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Marbeck {

/// A real HTTP server in front of the back end that records every request and can spoil chosen ones.
class FaultyLine {
 public:
  enum class Kind {
    Answer,      ///< Answers by itself with `status` and `body`.
    Echo,        ///< A 500 whose every member repeats the request, secrets included.
    CutOff,      ///< Closes the connection after a complete-looking `body` that is shorter than announced.
    LoseAnswer,  ///< The back end carries the request out, but the client sees a 502.
    Hang,        ///< Never reaches the back end, and no answer comes until `Mend`.
    Delay,       ///< Reaches the back end only after `Mend`.
  };
  struct Fault {
    Kind kind;
    int status = 200;
    std::string body;
  };
  /// One way for a server to fail, named for the test's list; without a fault the connection is refused.
  struct Case {
    const char* name;
    std::optional<Fault> fault;
  };
  struct Seen {
    std::string target;
    std::string contentType;
    std::string body;
  };

  explicit FaultyLine(std::string backendAddress);
  ~FaultyLine();

  const std::string& Address() const { return address_; }
  /// A `route` is a method, a space and a path. One is broken at a time.
  void Break(std::string route, Fault fault);
  void Mend();
  bool IsHolding();
  std::vector<Seen> Requests(const std::string& route);

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  std::optional<Fault> Admit(const httplib::Request& request);
  void Forward(const httplib::Request& request, httplib::Response& response) const;

  std::string backendAddress_;
  std::string address_;
  std::mutex mutex_;
  std::condition_variable mended_;
  std::string brokenRoute_;
  Fault fault_{};
  int mendings_ = 0;
  bool holding_ = false;
  std::vector<std::pair<std::string, Seen>> seen_;
  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
};

inline void PrintTo(const FaultyLine::Case& c, std::ostream* out) {
  *out << c.name;
}

}  // namespace Marbeck
