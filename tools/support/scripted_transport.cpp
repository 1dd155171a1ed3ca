/*
 * Answers each request from a script, but shows the response only once a shared counter has
 * reached its due value.
 */
#include "tools/support/scripted_transport.h"

#include "platform/core/service.h"
#include "platform/net/http.h"

namespace Marbeck {
namespace {

class ScriptedTransfer : public Transfer {
 public:
  // due_ reads the counter through now_, so now_ must stay declared before it.
  ScriptedTransfer(ScriptedTransport::Answer answer, std::shared_ptr<const int> now)
      : response_(std::move(answer.response)), now_(std::move(now)), due_(*now_ + answer.delay) {}

  const HttpResponse* Response() const override { return *now_ >= due_ ? &response_ : nullptr; }

 private:
  HttpResponse response_;
  std::shared_ptr<const int> now_;
  int due_;
};

}  // namespace

void ScriptedTransport::Install(Script script) {
  Service<Http>().SetTransport(std::make_unique<ScriptedTransport>(std::move(script)));
}

// The script runs right away; only its answer waits.
std::unique_ptr<Transfer> ScriptedTransport::Start(HttpRequest request) {
  return std::make_unique<ScriptedTransfer>(script_(request), now_);
}

}  // namespace Marbeck
