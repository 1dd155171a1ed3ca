#pragma once

#include "platform/render/geometry/geometry.h"
#include "platform/render/material.h"
#include "platform/render/visual.h"

namespace Marbeck::Platform {

/// Draws a template's shaped parts, or geometry made in code, in one draw.
class Model : public Visual {
 public:
  Material material;
  /// Farther from the camera than this it isn't drawn; 0 is no limit.
  float drawDistance = 0;
  /// For small solid models that are many: all of them make one draw, and `material` is ignored.
  bool batched = false;
  /// Under 1 it gets the triangles of a model that much smaller on screen.
  float detail = 1;
  /// Makes it part of the horizon: it travels with a sky camera, behind everything and free of fog.
  bool backdrop = false;

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

  /// Replaces the template's parts. A clone doesn't take this over.
  void SetGeometry(SharedGeometry geometry) { geometry_ = std::move(geometry); }
  /// Null for a model with neither parts nor geometry.
  const SharedGeometry& geometry() const { return geometry_; }

 private:
  const Json* parts_ = nullptr;
  const Json* palette_ = nullptr;
  SharedGeometry geometry_;
};

}  // namespace Marbeck::Platform
