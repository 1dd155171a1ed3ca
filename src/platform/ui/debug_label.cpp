/*
 * Builds diagnostic labels on an overlay canvas that is created for the first label and found
 * again by name for later ones.
 */
#include "platform/ui/debug_label.h"

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {

Text& AddDebugLabel(SceneObject& owner, Vec2 topLeft, Vec2 size) {
  constexpr char kCanvasName[] = "DebugOverlay";
  constexpr float kFontSize = 14;
  SceneObject* canvas = owner.Find(kCanvasName);
  if (!canvas) {
    canvas = &Scene::Create(kCanvasName, &owner);
    canvas->Add<Canvas>(std::numeric_limits<int>::max(), true);
  }
  // From a corner with y down to a centre with y up: (10, 20) with size 200x40 becomes (110, -40).
  const Vec2 center = (topLeft + size / 2.0f) * Vec2(1, -1);
  Text& label = Rect::Create("Label", *canvas, center, size, Anchor::TopLeft).Object().Add<Text>();
  label.align = Align::TopLeft;
  label.fontSize = kFontSize;
  label.wrap = true;
  return label;
}

}  // namespace Marbeck::Platform
