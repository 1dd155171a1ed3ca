/*
 * Flattens the trees of objects under the root canvases into lists sorted for drawing. Collect
 * walks down from each active root, and Apply folds the components of an object into the state its
 * children inherit. Nodes gives the order for one camera; NodesAsSeen reorders it by the depths of
 * the cameras, and VisibleTexts filters that list for labels. The nodes hold plain pointers, so a
 * list is good for immediate use only.
 */
#include "platform/ui/canvases.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace Marbeck::Platform {
namespace {

void Apply(Component& component, CanvasNode& node) {
  if (auto* rect = dynamic_cast<Rect*>(&component)) {
    rect->Size();  // settles it if it has a new parent
  } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
    node.graphic = graphic;
  } else if (auto* handler = dynamic_cast<PointerHandler*>(&component)) {
    node.handler = handler;
    // Multiplies onto the tint from above, so nested handlers darken together, while `handler`
    // itself is replaced by the nearest.
    node.tint *= handler->Tint();
    node.grey |= !handler->Interactable();
  } else if (const auto* canvas = dynamic_cast<Canvas*>(&component)) {
    // An inner canvas replaces the sorting order for its part, but it can't leave the overlay that
    // an outer one has chosen.
    node.sortingOrder = canvas->sortingOrder;
    node.overlay |= canvas->overlay;
  } else if (const auto* group = dynamic_cast<CanvasGroup*>(&component)) {
    node.touchable &= group->touchable;
  } else if (dynamic_cast<Clip*>(&component)) {
    const Area area = Rect::AreaOf(*node.object);
    // Nested clips intersect, so an inner one can narrow the visible part but not widen it.
    node.clip = node.clip.Intersection(MapArea(LocalToCanvas(*node.object), area));
  }
}

// Takes `node` by value, so what an object adds reaches its descendants but not its siblings. The
// graphic is reset because it belongs to one object.
void Collect(SceneObject& object, CanvasNode node, std::vector<CanvasNode>& nodes) {
  node.object = &object;
  node.graphic = nullptr;
  // The count of nodes listed so far, taken before the children are visited, puts a parent behind
  // its children and earlier siblings behind later ones.
  node.hierarchyOrder = nodes.size();
  for (const auto& component : object.Components()) {
    if (component->IsActive()) Apply(*component, node);
  }
  nodes.push_back(node);
  for (SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) Collect(*child, node, nodes);
  }
}

std::pair<int, std::size_t> DrawOrder(const CanvasNode& node) {
  return {node.sortingOrder, node.hierarchyOrder};
}

/// For each layer, the depth of the last camera that draws it. A scene without cameras counts as showing them all.
std::array<std::optional<float>, kLayerCount> LayerDepths() {
  std::array<std::optional<float>, kLayerCount> depths;
  const std::vector<Camera*> cameras = Camera::All();
  if (cameras.empty()) depths.fill(0.0f);
  for (const Camera* camera : cameras) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      // An empty optional compares below any depth, so the first camera that sees the layer sets
      // it. Cameras at depths 0 and 5 give 5.
      if (camera->Sees(layer)) depths[layer] = std::max(depths[layer], {camera->depth});
    }
  }
  return depths;
}

}  // namespace

Canvases::Canvases() : fittedSize_(CanvasSize()) {
  Runtime::Current().On(Phase::Input).Connect(this, &Canvases::FollowScreen);
}

void Canvases::Add(Canvas& canvas) {
  // Handles of canvases that are gone are swept out here; until then the loops below skip them.
  std::erase_if(canvases_, [](const Canvas* known) { return !known; });
  canvases_.emplace_back(canvas);
}

void Canvases::FollowScreen() {
  const Vec2 size = CanvasSize();
  // Stores the new size and compares the old one in a single step, so the canvases are refitted
  // once per change.
  if (std::exchange(fittedSize_, size) == size) return;
  for (Canvas* canvas : canvases_) {
    if (canvas) canvas->FitScreen();
  }
}

std::vector<CanvasNode> Canvases::Nodes() const {
  std::vector<CanvasNode> nodes;
  for (const Canvas* canvas : canvases_) {
    // Inner canvases are reached through their root, and starting from them too would list their
    // objects twice.
    if (canvas && canvas->IsActive() && canvas->IsRoot()) Collect(canvas->Object(), {}, nodes);
  }
  std::ranges::sort(nodes, {}, DrawOrder);
  return nodes;
}

std::vector<CanvasNode> Canvases::NodesAsSeen() const {
  const auto depths = LayerDepths();
  const auto depthOf = [&](const CanvasNode& node) {
    // The largest float puts overlays in front of what the cameras draw, and keeps them whatever
    // their layer.
    return node.overlay ? std::numeric_limits<float>::max() : depths[node.object->Layer()];
  };
  std::vector<CanvasNode> nodes = Nodes();
  // Must come before the sort, which reads the depth without checking that there is one.
  std::erase_if(nodes, [&](const CanvasNode& node) { return !depthOf(node); });
  std::ranges::sort(nodes, {}, [&](const CanvasNode& node) { return std::pair(*depthOf(node), DrawOrder(node)); });
  return nodes;
}

std::vector<std::string> Canvases::VisibleTexts() const {
  const Area screen = Area::Around({0, 0}, CanvasSize());
  std::vector<std::string> texts;
  for (const CanvasNode& node : NodesAsSeen()) {
    Text* label = dynamic_cast<Text*>(node.graphic);
    if (!label || label->color.a <= 0) continue;
    // Measured by the area of the text, not by the object's rectangle. A label covered by another
    // graphic still counts.
    const Area bounds = MapArea(LocalToCanvas(*node.object), label->NaturalArea());
    if (bounds.Overlaps(screen.Intersection(node.clip))) texts.push_back(label->text);
  }
  return texts;
}

}  // namespace Marbeck::Platform
