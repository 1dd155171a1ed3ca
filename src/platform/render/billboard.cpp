/*
 * Hands the draw list one quad per billboard, spanned by the list's own right and up vectors, so
 * the object's rotation moves the offset but never tilts the sprite.
 */
#include "platform/render/billboard.h"

#include "platform/core/fields.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace Marbeck::Platform {

void Billboard::Describe(Fields& fields) {
  DescribeSpriteName(fields, "sprite", sprite);
  fields("size", size);
  fields("offset", offset);
  fields("color", color);
  fields("additive", additive);
  fields("sortingOrder", sortingOrder);
}

void Billboard::Submit(DrawList& list) {
  // Halved because a quad's arms reach from centre to edge: size 2 at scale 3 gives arms of 3.
  const Vec2 half = size * LargestScale(Object().WorldMatrix()) / 2.0f;
  list.AddQuad({.sortingOrder = sortingOrder, .additive = additive, .sprite = Service<Sprites>().Find(sprite)},
               {Object().TransformPoint(offset), list.Right() * half.x, list.Up() * half.y, color});
}

}  // namespace Marbeck::Platform
