#pragma once

#include "ui/models/animated_model.h"

namespace Marbeck::ScriptsPublic {

/// The motions of a mecha: it unfolds, and attacks once before it turns back into a kart.
class MechaAnimatorManager : public AnimatedModel {
 public:
  void Open() { Fire("OpenTrigger"); }
  void Attack() { Fire("AttackTrigger"); }
};

}  // namespace Marbeck::ScriptsPublic
