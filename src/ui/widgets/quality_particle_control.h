#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsPublic {

/// Switches off the particle effects at and below its object on a `Low` device.
class QualityParticleControl : public Component {
 private:
  void OnEnabled() override;
};

}  // namespace Marbeck::ScriptsPublic
