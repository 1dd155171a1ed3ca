#pragma once

#include "platform/render/visual.h"

namespace Marbeck::Platform {

/// A soft dark patch on the ground under its object. It fades while the object tumbles.
class BlobShadow : public Visual {
 public:
  Vec2 size{1};  // along the object's x and z
  Vec3 offset = kZero;
  Color color = Rgb(0x0a1024, 0.55f);

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;
};

}  // namespace Marbeck::Platform
