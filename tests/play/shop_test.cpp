/*
 * Puts a transport of its own between the game and the network, which reads the test's Rigging to
 * answer, hold back or count chosen requests. The remaining helpers open a box and tap its parts
 * by path.
 */
#include "tests/play/shop_test.h"

#include "platform/net/http.h"
#include "platform/ui/canvas_space.h"
#include "tools/driver/samples.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {

ShopTest::ShopTest() {
  struct RiggedTransfer : Transfer {
    explicit RiggedTransfer(const Rigging& rigging) : rigging(rigging), answer(rigging.answer) {}
    const HttpResponse* Response() const override {
      // A null response means not finished yet. Holding wins over a rigged answer and is looked up
      // on each call, so a test can release the request later.
      if (rigging.holds) return nullptr;
      return answer ? &*answer : real->Response();
    }

    const Rigging& rigging;
    std::optional<HttpResponse> answer;
    std::unique_ptr<Transfer> real;
  };
  struct RiggedTransport : Transport {
    explicit RiggedTransport(std::shared_ptr<Rigging> rigging) : rigging(std::move(rigging)) {}
    std::unique_ptr<Transfer> Start(HttpRequest request) override {
      if (request.url.find(rigging->path) == std::string::npos) return network->Start(std::move(request));
      ++rigging->requests;
      // The answer is copied here, so changing it later affects new requests only. With one set,
      // the request never reaches the network.
      auto transfer = std::make_unique<RiggedTransfer>(*rigging);
      if (!transfer->answer) transfer->real = network->Start(std::move(request));
      return transfer;
    }
    // The network moves on even while answers are held, so a held request may already be done when
    // it is released.
    void Advance(std::chrono::milliseconds maxWait) override { network->Advance(maxWait); }

    std::shared_ptr<Rigging> rigging;
    std::unique_ptr<Transport> network = MakeCurlTransport();
  };
  Service<Http>().SetTransport(std::make_unique<RiggedTransport>(sharedRigging_));
}

void ShopTest::Open(UISceneModuleType module) {
  ShowSample(module);
  Until(module);
}

SceneObject& ShopTest::PartOfBox(std::string_view path) {
  return BoxManager::Current()->BoxOf(CurrentModule())->Part(path);
}

void ShopTest::TapPart(std::string_view path) {
  // The part's position is on the canvas, but a tap needs window coordinates.
  driver->Tap(CanvasToWindow(PartOfBox(path).Position()));
}

}  // namespace Marbeck
