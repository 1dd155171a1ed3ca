#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// The scene's one flash of impact, which is moved to each new blast or hit.
class FxExplosion : public Component, public Registered<FxExplosion> {
 public:
  /// Each fires at the place that the scene's particle controller holds for it.
  void BaozhaFx();
  void ExplosionFx();

 private:
  void OnCreated() override { RegisterInstance(); }
  void FireAt(Vec3 explosionPos);
};

}  // namespace Marbeck::ScriptsGameScene
