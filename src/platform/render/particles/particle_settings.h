#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// Where particles start: inside a ball or a box, or on a ring that lies in the ground plane or faces along z.
enum class EmitterShape { Ball, Box, Ring, Hoop };
/// Which way a particle is turned: to the camera, flat on the ground, or to the camera with its top leading.
enum class ParticleFacing { Camera, Ground, Motion };

/// What an emitter gives off. A pair is a range from which each particle draws its own value.
struct ParticleSettings {
  std::string sprite;  // empty for a soft disc
  bool additive = false;
  ParticleFacing facing = ParticleFacing::Camera;

  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;      // at the start of each loop
  float rate = 0;     // a second
  float spacing = 0;  // one more for each such distance travelled
  Vec2 life{1};

  EmitterShape shape = EmitterShape::Ball;
  Vec3 area = kZero;  // the shape's half size
  bool flat = false;  // keeps to the xy plane, for the interface
  Vec3 direction = kUp;
  float spread = 180;  // degrees from `direction`
  Vec2 speed{0};
  Vec2 outward{0};  // a further speed away from the centre
  float gravity = 0;
  float drag = 0;
  bool worldSpace = false;  // left behind when the emitter moves on

  Vec2 size{1};
  float aspect = 1;   // height over width
  float stretch = 0;  // seconds of travel added to the height
  Vec2 angle{0};
  Vec2 spin{0};
  std::vector<float> sizes{1};        // factors, spread evenly over the life
  std::vector<Color> colors{kWhite};  // likewise
  std::vector<Color> tints{kWhite};   // each particle takes one

  void Describe(Fields& fields);

  float LongestLife() const { return std::max(life.x, life.y); }
};

}  // namespace Marbeck::Platform
