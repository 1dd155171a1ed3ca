/*
 * Offers awaited and blocking requests over one transport, which is created at the first request
 * unless one was set. Both kinds begin in `Start` and end in `Outcome`. The input phase advances
 * the transfers without waiting, which is what lets a routine suspended in `Finish` find its
 * response.
 */
#include "platform/net/http.h"

#include "platform/core/routine.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kBlockingSlice = 10ms;

HttpResponse Outcome(const Transfer& transfer) {
  // A transfer that is still open when its caller gives up yields code 0 and this error.
  return transfer.Response() ? *transfer.Response() : HttpResponse{.error = "Request aborted"};
}

}  // namespace

Http::Http() {
  Runtime::Current().On(Phase::Input).Connect(this, [this] { WaitForTransfers(0ms); });
}

Task<HttpResponse> Http::Send(HttpRequest request) {
  const auto timeout = request.timeout;
  co_return co_await Finish(Start(std::move(request)), timeout);
}

std::shared_ptr<Transfer> Http::Start(HttpRequest request) {
  if (!transport_) transport_ = MakeCurlTransport();
  return transport_->Start(std::move(request));
}

Task<HttpResponse> Http::Finish(std::shared_ptr<Transfer> transfer, std::chrono::milliseconds timeout) {
  const double deadline = Time::Real() + std::chrono::duration<double>(timeout).count();
  // The references stay valid while suspended, because the parameter and the deadline live in the
  // coroutine's frame. That frame also shares ownership of the transfer.
  co_await WaitUntil([&] { return transfer->Response() || Time::Real() >= deadline; });
  co_return Outcome(*transfer);
}

HttpResponse Http::SendBlocking(HttpRequest request) {
  const auto timeout = request.timeout;
  const auto transfer = Start(std::move(request));
  BlockUntilEnded(*transfer, timeout);
  return Outcome(*transfer);
}

// Waits in short slices because one long `Advance` would go on until every other transfer had
// ended too.
bool Http::BlockUntilEnded(const Transfer& transfer, std::chrono::milliseconds maxWait) {
  const auto deadline = std::chrono::steady_clock::now() + maxWait;
  while (!transfer.Response() && std::chrono::steady_clock::now() < deadline) WaitForTransfers(kBlockingSlice);
  return transfer.Response() != nullptr;
}

void Http::WaitForTransfers(std::chrono::milliseconds maxWait) {
  if (transport_) transport_->Advance(maxWait);
}

}  // namespace Marbeck::Platform
