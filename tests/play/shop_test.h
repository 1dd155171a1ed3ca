#pragma once

#include <optional>

#include "platform/net/transport.h"
#include "tests/play/play_test.h"

namespace Marbeck {

/// The whole game on a network that a test can rig, with the steps of paying.
class ShopTest : public PlayTest {
 protected:
  /// What happens to the requests whose address contains `path`.
  struct Rigging {
    std::string path = "nothing";
    /// Given in place of the back end's.
    std::optional<HttpResponse> answer;
    /// Answers wait while this is set.
    bool holds = false;
    int requests = 0;
  };

  static constexpr const char* kWalletChange = "/wallet/change";

  ShopTest();

  void Open(UISceneModuleType module);
  /// Taps the part of the current box at that path, for controls that share a name.
  void TapPart(std::string_view path);

  /// Coins, diamonds and stamina.
  static std::vector<int> Balances() {
    return {Count(ItemType::Coin), Count(ItemType::Jewel), Count(ItemType::Strength)};
  }
  static SceneObject& PartOfBox(std::string_view path);

  Rigging& Rigged() { return *sharedRigging_; }

 private:
  // Shared with the transport, which the game still uses while it quits.
  std::shared_ptr<Rigging> sharedRigging_ = std::make_shared<Rigging>();
};

}  // namespace Marbeck
