/*
 * Acts each time the object becomes active: it deactivates whole objects that carry particles,
 * with their children, and does not switch them on again.
 */
#include "ui/widgets/quality_particle_control.h"

#include "platform/render/particles/particle_system.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsPublic {

void QualityParticleControl::OnEnabled() {
  if (QualitySetting::deviceQualityLevel() != DeviceQualityLevel::Low) return;
  for (ParticleSystem* particles : Object().AllInChildren<ParticleSystem>(Search::ActiveOnly)) {
    particles->Object().SetActive(false);
  }
}

}  // namespace Marbeck::ScriptsPublic
