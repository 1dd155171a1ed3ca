/*
 * Fills a component registry with the render components, each under a name of its own.
 */
#include "platform/render/components.h"

#include "platform/core/component_registry.h"
#include "platform/render/animation/animator.h"
#include "platform/render/animation/motion.h"
#include "platform/render/billboard.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/model.h"
#include "platform/render/particles/particle_system.h"

namespace Marbeck::Platform {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Nothing ties these strings to the class names, so renaming a class leaves its registered name
  // as it was.
  registry.Add<Animator>("Animator");
  registry.Add<Billboard>("Billboard");
  registry.Add<BlobShadow>("BlobShadow");
  registry.Add<Camera>("Camera");
  registry.Add<Environment>("Environment");
  registry.Add<Model>("Model");
  registry.Add<Motion>("Motion");
  registry.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace Marbeck::Platform
