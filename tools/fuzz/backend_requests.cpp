// The input is a method and a target, a line break and a body. It goes to a real server over the loopback interface,
// with TOKEN and PAYMENT replaced by the intruder's own.
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "backend/server.h"
#include "platform/core/json.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "tools/fuzz/targets.h"

namespace Marbeck::Fuzz {
namespace {

constexpr const char* kRegister = "POST /api/v1/auth/register";
constexpr const char* kLogin = "POST /api/v1/auth/login";
// The raw string's line break is the one that parts the request line from the body. Bench sends
// this for its own payment, and it serves as a seed too.
constexpr const char* kCreatePayment = R"(POST /api/v1/payments/client-create
{"app_key":"key","account":"a@b","token":"TOKEN","group_id":"coin_pack","product_id":"coins_100"})";

// Builds a whole input in the form that Send takes: request line, line break, JSON body.
std::string WithCredentials(std::string_view request, std::string_view account, std::string_view password) {
  return fmt::format("{}\n{}", request,
                     Json::MakeObject({{"app_key", "key"}, {"account", account}, {"password", password}}).Dump());
}

/// A server with two accounts: the intruder's, and a bystander's whose secrets no input knows.
class Bench {
 public:
  // The order matters: kCreatePayment holds TOKEN, which Send can fill in only once the intruder
  // has signed up. Until the last line has run, PAYMENT is replaced by nothing.
  Bench() {
    token_ = SignUp("a@b", "known");
    bystanderToken_ = SignUp("c@d", server_.Address());
    payment_ = BodyOf(Send(kCreatePayment))["payment"]["payment_id"].AsString();
  }

  /// The whole answer.
  std::string Send(std::string_view input) const {
    const std::string request = ReplaceAll(ReplaceAll(input, "TOKEN", token_), "PAYMENT", payment_);
    // An input without a line break is all request line. "GET /privacy" has 12 characters, so
    // lineEnd is 12 and the body is empty; "POST /x\nabc" splits at 7 into "POST /x" and "abc".
    const std::size_t lineEnd = std::min(request.find('\n'), request.size());
    const std::string body = request.substr(std::min(lineEnd + 1, request.size()));
    // The length is counted after the replacements, as the real token is seldom as long as the
    // word TOKEN.
    return Exchange(
        fmt::format("{} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", request.substr(0, lineEnd), body.size(), body));
  }

  // Compares with what a new account holds: a balance of 0 and an empty object as data. Nothing in
  // Bench itself may therefore give the bystander money or data.
  bool IsBystanderUntouched() const {
    const auto read = [this](std::string_view path) {
      return BodyOf(Send(fmt::format("GET /api/v1/client/{}?app_key=key&account=c@d&token={}", path, bystanderToken_)));
    };
    return read("wallet/balance")["wallet"]["balance"] == Json(0) && read("user-data")["data"] == Json::MakeObject();
  }

 private:
  static Json BodyOf(std::string_view answer) {
    // The four characters of the blank line stay in front of the body, where JSON allows them as
    // white space. An answer without a blank line leaves an empty text, and whatever can't be
    // parsed becomes a default Json.
    return Json::Parse(answer.substr(std::min(answer.find("\r\n\r\n"), answer.size()))).value_or(Json());
  }

  // The token comes from the login; the answer to the registration is dropped.
  std::string SignUp(std::string_view account, std::string_view password) const {
    Send(WithCredentials(kRegister, account, password));
    return BodyOf(Send(WithCredentials(kLogin, account, password)))["token"].AsString();
  }

  std::string Exchange(const std::string& request) const {
    // The port is what follows the last colon, so the colon after a scheme such as "http:" does no
    // harm.
    const int port = ParseInt(server_.Address().substr(server_.Address().rfind(':') + 1)).value();
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    // Closing with a reset keeps thousands of connections a second from using up the machine's ports.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(line, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    // libFuzzer's timer interrupts system calls.
    TEMP_FAILURE_RETRY(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    // If the server has already closed the connection, MSG_NOSIGNAL turns the signal that would
    // end the process into a plain error.
    TEMP_FAILURE_RETRY(send(line, request.data(), request.size(), MSG_NOSIGNAL));
    std::string answer;
    std::array<char, 4096> piece;
    // Reads until the server closes the connection or an error occurs. The answer's own
    // Content-Length isn't looked at, so a connection kept open would hold up the run.
    for (ssize_t size; (size = TEMP_FAILURE_RETRY(read(line, piece.data(), piece.size()))) > 0;) {
      answer.append(piece.data(), size);
    }
    close(line);
    return answer;
  }

  // The database lives in memory and as long as the bench, so accounts and balances carry over
  // from input to input but not to the next process.
  Backend::Server server_{{.databaseFile = ":memory:", .appKey = "key"}};
  std::string token_;
  std::string payment_;
  std::string bystanderToken_;
};

void Run(std::string_view input) {
  // Kept between inputs, since hashing its passwords takes as long as hundreds of requests.
  static const Bench bench;
  const std::string answer = bench.Send(input);
  Require(!answer.starts_with("HTTP/1.1 5"), "no request makes the server fail");
  // Searches the text of any answer, whatever the route. Answers with {"data": are left out, since
  // they return a document that the player wrote, where "balance":-1 is allowed.
  Require(answer.find(R"("balance":-)") == answer.npos || answer.find(R"({"data":)") != answer.npos,
          "no wallet goes below zero");
  Require(bench.IsBystanderUntouched(), "no request touches another's account");
}

std::vector<std::string> Seeds() {
  // `members` goes in without braces of its own and mustn't be empty, or a comma would stand
  // before the closing brace.
  const auto withSession = [](std::string_view request, std::string_view members) {
    return fmt::format("{}\n{{{},{}}}", request, R"("app_key":"key","account":"a@b","token":"TOKEN")", members);
  };
  return {WithCredentials(kRegister, "e@f", "new"),
          WithCredentials(kLogin, "c@d", "guess"),
          kCreatePayment,
          withSession("POST /api/v1/payments/client-create",
                      R"("group_id":"coin_pack","recharge_mode":"custom","amount":"1.50")"),
          withSession("POST /api/v1/client/wallet/change", R"("action":"add","amount":"5","biz_no":"1","subject":"s")"),
          withSession("POST /api/v1/client/wallet/change", R"("action":"deduct","amount":"5","biz_no":"2")"),
          withSession("PUT /api/v1/client/user-data", R"("data":{"Item":{"Coin":1},"List":[0.5,"é"]})"),
          "GET /api/v1/client/catalog?app_key=key",
          "GET /api/v1/client/wallet/balance?app_key=key&account=a%40b&token=TOKEN",
          "GET /api/v1/client/user-data?app_key=key&account=a@b&token=TOKEN",
          "GET /checkout/PAYMENT",
          "POST /checkout/PAYMENT",
          "GET /privacy"};
}

}  // namespace

// With a boldness of 1, half of the mutations change bytes, and the others change a single JSON
// value.
const Target kBackendRequests{.name = "backend_requests", .seeds = Seeds, .run = Run, .boldness = 1};

}  // namespace Marbeck::Fuzz
