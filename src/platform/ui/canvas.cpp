/*
 * Fits root canvases to the screen by scale and size, at creation and whenever FitScreen is called
 * again. Inner canvases are left alone, as they inherit the scale.
 */
#include "platform/ui/canvas.h"

#include "platform/core/fields.h"
#include "platform/ui/canvases.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {

void Canvas::Describe(Fields& fields) {
  fields("sortingOrder", sortingOrder);
  fields("overlay", overlay);
  fields("referenceResolution", reference_);
}

bool Canvas::IsRoot() const {
  const SceneObject* parent = Object().Parent();
  return !parent || !parent->GetInParent<Canvas>();
}

void Canvas::FitScreen() {
  if (!IsRoot()) return;
  const Vec2 size = CanvasSize(reference_);
  // Turns the canvas's own units into default reference pixels. On a 1600x960 screen a 400x240
  // reference gives 240 units of height against 480, so the scale is 2.
  Object().SetLocalScale(Vec3(CanvasSize().y / size.y));
  Rect& rect = Object().GetOrAdd<Rect>();
  rect.SetAnchor(Anchor::Stretch);
  rect.SetSize(size - CanvasSize());
}

void Canvas::OnCreated() {
  Service<EventSystem>();  // starts listening to the input
  Service<Canvases>().Add(*this);
  // Needed at once, since Canvases refits its canvases only when the screen's size changes.
  FitScreen();
}

}  // namespace Marbeck::Platform
