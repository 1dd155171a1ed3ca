/*
 * Fills a registry with the platform's component classes, so that templates can make them by name
 * and clones can copy them. The strings are the keys that ComponentRegistry::Make looks up, so
 * renaming one breaks the templates that use it.
 */
#include "platform/components.h"

#include "platform/audio/audio_source.h"
#include "platform/core/component_registry.h"
#include "platform/core/interpolated.h"
#include "platform/core/object_pool.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/components.h"
#include "platform/ui/components.h"

namespace Marbeck::Platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  registry.Add<AudioSource>("AudioSource");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<Rigidbody>("Rigidbody");
  registry.Add<Interpolated>("Interpolated");
  registry.Add<ObjectPool>("ObjectPool");
  RegisterCanvasComponents(registry);
}

}  // namespace Marbeck::Platform
