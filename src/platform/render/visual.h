#pragma once

#include "platform/render/listed.h"

namespace Marbeck::Platform {

class DrawList;

/// Something that cameras draw.
class Visual : public Listed<Visual> {
 public:
  /// Among the see-through things of one camera, higher orders are drawn later.
  int sortingOrder = 0;

  /// Adds what the list's camera sees of it.
  virtual void Submit(DrawList& list) = 0;
};

}  // namespace Marbeck::Platform
