/*
 * Collects the touchable canvas nodes once, in the order they are drawn, and answers which control
 * a point reaches. At searches from the back, so what is drawn last wins. Reachable checks centres
 * through At, and so agrees with real touches.
 */
#include "platform/ui/hit_test.h"

#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {
namespace {

std::optional<Area> TouchableArea(const CanvasNode& node) {
  // A TouchArea overrides the rest: while inactive it makes the node untouchable, even with a
  // raycastTarget graphic.
  if (const auto* area = node.object->Get<TouchArea>()) {
    return area->IsActive() ? std::optional(area->LocalArea()) : std::nullopt;
  }
  // The node's handler may belong to another object, in which case the node needs a raycastTarget
  // graphic to count.
  const bool isControl = node.handler && &node.handler->Object() == node.object;
  if (isControl || (node.graphic && node.graphic->raycastTarget)) return Rect::AreaOf(*node.object);
  return std::nullopt;
}

}  // namespace

HitTest::HitTest(LayerMask eventMask) {
  for (const CanvasNode& node : Service<Canvases>().NodesAsSeen()) {
    if (!node.touchable) continue;
    // The layer mask doesn't apply to overlay nodes.
    if (!node.overlay && (eventMask & MaskOf(node.object->Layer())) == 0) continue;
    if (const auto area = TouchableArea(node); area && !area->Empty()) targets_.push_back({node, *area});
  }
}

PointerHandler* HitTest::At(Vec2 point) const {
  const auto topmost = std::find_if(targets_.rbegin(), targets_.rend(), [point](const Target& target) {
    return target.node.clip.Contains(point) && target.area.Contains(CanvasToLocal(*target.node.object, point));
  });
  // The topmost target may have no handler; the null then blocks the touch from controls beneath
  // it.
  return topmost != targets_.rend() ? topmost->node.handler : nullptr;
}

std::vector<HitTest::Control> HitTest::Reachable() const {
  const Area screen = Area::Around({0, 0}, CanvasSize());
  std::vector<Control> controls;
  for (const auto& [node, area] : targets_) {
    if (!node.handler || !node.handler->Interactable()) continue;
    // A control with several targets is listed once, at the first whose centre reaches it.
    if (std::ranges::count(controls, node.handler, &Control::handler) > 0) continue;
    const Vec2 center = LocalToCanvas(*node.object) * Vec3(area.Center(), 1);
    if (screen.Contains(center) && At(center) == node.handler) controls.push_back({node.handler, center});
  }
  return controls;
}

}  // namespace Marbeck::Platform
