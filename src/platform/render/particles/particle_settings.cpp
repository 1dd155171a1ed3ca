/*
 * Lists the settings of an emitter by name for whatever visits them, and refuses values that the
 * particle code can't work with.
 */
#include "platform/render/particles/particle_settings.h"

#include "platform/core/fields.h"
#include "platform/render/sprite.h"

namespace Marbeck::Platform {
namespace {

// The particle code indexes these lists without checking, so each must hold at least one value.
template <class T>
void DescribeFilledList(Fields& fields, std::string_view name, std::vector<T>& list) {
  fields(name, list);
  if (list.empty()) fields.Reject("must not be empty");
}

}  // namespace

void ParticleSettings::Describe(Fields& fields) {
  DescribeSpriteName(fields, "sprite", sprite);
  fields("additive", additive);
  fields("facing", facing);
  fields("delay", delay);
  fields("duration", duration);
  // This is also the interval between bursts, by which `EmitEvery` divides.
  if (duration <= 0) fields.Reject("must be above 0");
  fields("loop", loop);
  fields("burst", burst);
  fields("rate", rate);
  fields("spacing", spacing);
  fields("life", life);
  // Each life is drawn between the two ends, and ages are divided by it, so both ends must be
  // positive.
  if (std::min(life.x, life.y) <= 0) fields.Reject("must be above 0");
  fields("shape", shape);
  fields("area", area);
  fields("flat", flat);
  fields("direction", direction);
  fields("spread", spread);
  fields("speed", speed);
  fields("outward", outward);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("worldSpace", worldSpace);
  fields("size", size);
  fields("aspect", aspect);
  fields("stretch", stretch);
  fields("angle", angle);
  fields("spin", spin);
  DescribeFilledList(fields, "sizes", sizes);
  DescribeFilledList(fields, "colors", colors);
  DescribeFilledList(fields, "tints", tints);
}

}  // namespace Marbeck::Platform
