#pragma once

#include "data/namespaces.h"
#include "platform/core/fields.h"
#include "platform/render/visual.h"

namespace Marbeck::ScriptsGameScene {

/// Lifts what its object draws into a sorting order.
class ParticleLayer : public Component {
 public:
  void Describe(Fields& fields) override { fields("OrderInLayer", OrderInLayer); }

  int OrderInLayer = 0;

 private:
  void OnCreated() override {
    if (Visual* visual = Get<Visual>()) visual->sortingOrder = OrderInLayer;
  }
};

}  // namespace Marbeck::ScriptsGameScene
