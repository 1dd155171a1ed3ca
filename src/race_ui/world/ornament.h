#pragma once

#include <string>
#include <vector>

#include "data/namespaces.h"
#include "platform/render/geometry/geometry.h"

namespace Marbeck::ScriptsGameScene {

/// A template of something that stands in the scenery, taken apart so that its copies can be merged.
struct Ornament {
  struct Piece {
    Placement placement;
    std::string texture;
  };

  /// Has no pieces when the template is missing, which is logged.
  static Ornament Load(const std::string& name);

  std::string name;
  std::vector<Piece> pieces;
  Bounds bounds;
  /// Around what is too low to hang over the road.
  Bounds footprint;
  /// Something in it moves or scrolls, so each copy has to be an object of its own.
  bool moves = false;
};

}  // namespace Marbeck::ScriptsGameScene
