#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// A strip that seems endless: it drifts along, and puts each child that has passed back at its far end.
class Move : public Component {
 public:
  enum class Direction { Left, Right, Up, Down };

  void Describe(Fields& fields) override;

  Direction direction = Direction::Right;
  /// The length of one child along the strip.
  float width = 0;
  /// Units a second.
  float speed = 0;

 private:
  void OnFirstFrame() override { nextPosX = width; }
  void OnLateFrame() override;
  Vec3 Heading() const;

  /// The next child to recycle, and how far from its parent's origin the strip is by then.
  int index = 0;
  float nextPosX = 0;
};

}  // namespace Marbeck::ScriptsUI
