#pragma once

#include <functional>

#include "platform/core/fwd.h"
#include "platform/net/transport.h"

namespace Marbeck {

/// A network whose answers, and the moments at which they arrive, come from a function and not from true time.
class ScriptedTransport : public Transport {
 public:
  struct Answer {
    HttpResponse response;
    /// How often the transport is advanced before the answer is there.
    int delay = 1;
  };
  using Script = std::function<Answer(const HttpRequest&)>;

  /// Becomes the network of the current runtime.
  static void Install(Script script);

  explicit ScriptedTransport(Script script) : script_(std::move(script)) {}

  std::unique_ptr<Transfer> Start(HttpRequest request) override;
  void Advance(std::chrono::milliseconds) override { ++*now_; }

 private:
  Script script_;
  // Shared with the transfers, which may outlive the transport.
  std::shared_ptr<int> now_ = std::make_shared<int>();
};

}  // namespace Marbeck
