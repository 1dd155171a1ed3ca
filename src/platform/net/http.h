#pragma once

#include <chrono>
#include <memory>

#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/net/transport.h"

namespace Marbeck::Platform {

/// The HTTP client, as `Service<Http>()`; it moves its transfers on at the start of each frame, paused or not.
class Http : public Referable {
 public:
  Http();

  /// Replaces the network. Call it before the first request.
  void SetTransport(std::unique_ptr<Transport> transport) { transport_ = std::move(transport); }

  /// The request is aborted if the awaiting routine ends first, or once its time-out has passed on the real clock.
  Task<HttpResponse> Send(HttpRequest request);
  /// `Send` in two steps, for a caller that keeps an eye on the transfer.
  std::shared_ptr<Transfer> Start(HttpRequest request);
  static Task<HttpResponse> Finish(std::shared_ptr<Transfer> transfer, std::chrono::milliseconds timeout);

  // These three hold the main loop.
  HttpResponse SendBlocking(HttpRequest request);
  /// False if the transfer is still in flight after `maxWait`.
  bool BlockUntilEnded(const Transfer& transfer, std::chrono::milliseconds maxWait);
  /// Returns at once when nothing is in flight. It lets a simulation that outruns true time wait for its answers.
  void WaitForTransfers(std::chrono::milliseconds maxWait);

 private:
  std::unique_ptr<Transport> transport_;
};

}  // namespace Marbeck::Platform
