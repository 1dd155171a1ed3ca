/*
 * Names the stored fields of controls and touch areas, and lets a touch area of exactly zero size
 * fall back to its object's own area.
 */
#include "platform/ui/pointer_handler.h"

#include "platform/core/fields.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {

void PointerHandler::Describe(Fields& fields) {
  fields("interactable", interactable_);
}

void TouchArea::Describe(Fields& fields) {
  fields("size", size);
  fields("center", center);
}

Area TouchArea::LocalArea() const {
  return size == Vec2(0) ? Rect::AreaOf(Object()) : Area::Around(center, size);
}

}  // namespace Marbeck::Platform
