#pragma once

#include <string>

#include "platform/core/math.h"

namespace Marbeck::Platform {

enum class Blend { Opaque, Alpha, Additive };

/// How a model's surface is drawn.
struct Material {
  /// Multiplies the model's own colours. An opaque model fades as a whole when the alpha is under 1.
  Color color = kWhite;
  Blend blend = Blend::Opaque;
  std::string texture;  // a sprite's name; it repeats
  Vec2 textureOffset{0};
  Vec2 textureScale{1};
  bool unlit = false;
  bool grey = false;
  bool doubleSided = false;
  /// How much a blended surface fades where it faces the camera, like a soap bubble: 0 to 1.
  float bubble = 0;

  void Describe(Fields& fields);

  bool IsSolid() const { return blend == Blend::Opaque && color.a >= 1; }
};

}  // namespace Marbeck::Platform
