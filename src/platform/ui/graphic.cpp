/*
 * Passes the colour and touch flag that graphics share to Fields.
 */
#include "platform/ui/graphic.h"

#include "platform/core/fields.h"

namespace Marbeck::Platform {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("raycastTarget", raycastTarget);
}

}  // namespace Marbeck::Platform
