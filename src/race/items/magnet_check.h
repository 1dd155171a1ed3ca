#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// The magnet's field round the player's car: pulls in the pickups that enter it.
class MagnetCheck : public Component {
 public:
  enum class MagnetType { Normal, Big };

  void SetMagnetType(MagnetType type);

 private:
  void OnCreated() override;
};

}  // namespace Marbeck::ScriptsGameScene
