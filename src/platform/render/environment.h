#pragma once

#include "platform/render/geometry/geometry.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/visual.h"

namespace Marbeck::Platform {

/// The sky, light and fog of a world, for the sky cameras that see its layer.
class Environment : public Visual {
 public:
  Lighting lighting;

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

 private:
  Color skyTop_ = Rgb(0x2f8fe8);
  Color skyMiddle_ = Rgb(0x7cc8fa);
  SharedGeometry dome_;
  Material domeMaterial_{.unlit = true};
};

}  // namespace Marbeck::Platform
