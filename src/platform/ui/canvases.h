#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/canvas_space.h"

namespace Marbeck::Platform {

class Canvas;
class Graphic;
class PointerHandler;

/// An active object on a canvas, with all that it inherits from those above it. Good until the scene changes.
struct CanvasNode {
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  PointerHandler* handler = nullptr;  ///< The nearest at or above the object.
  Color tint = kWhite;
  bool grey = false;
  Area clip = Area::Everything();
  int sortingOrder = 0;
  std::size_t hierarchyOrder = 0;
  bool overlay = false;
  bool touchable = true;
};

/// Keeps the canvases fitted to the screen and lists what is on them (a service).
class Canvases : public Referable {
 public:
  Canvases();

  void Add(Canvas& canvas);

  /// Back to front for any one camera: by sorting order, then by place in the hierarchy.
  std::vector<CanvasNode> Nodes() const;
  /// Back to front as the player sees them through all cameras, without the layers that none of them draws.
  std::vector<CanvasNode> NodesAsSeen() const;
  /// The labels that show on the screen.
  std::vector<std::string> VisibleTexts() const;

 private:
  void FollowScreen();

  std::vector<Handle<Canvas>> canvases_;
  Vec2 fittedSize_;
};

}  // namespace Marbeck::Platform
