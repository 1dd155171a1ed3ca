/*
 * Scales by the larger of the two canvas-to-size ratios, so the picture's other side may overhang
 * the canvas.
 */
#include "ui/widgets/cover_screen.h"

#include "platform/ui/rect.h"

namespace Marbeck::ScriptsUI {

void CoverScreen::Fit() {
  const Vec2 size = Rect::AreaOf(Object()).Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 needed = CanvasSize() / size;
  Object().SetLocalScale(Vec3(std::max(needed.x, needed.y)));
}

}  // namespace Marbeck::ScriptsUI
