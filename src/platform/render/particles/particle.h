#pragma once

#include "platform/render/particles/particle_settings.h"

namespace Marbeck::Platform {

class DrawList;
struct Quad;

/// One particle. Its whole flight follows from how it was born, so nothing about it is ever stepped.
class Particle {
 public:
  /// `emitter` is the emitter's world matrix at the time of birth.
  Particle(const ParticleSettings& settings, double birthTime, const Mat4& emitter);

  bool IsOverAt(double time) const { return time >= birthTime_ + life_; }
  Quad QuadAt(double time, const ParticleSettings& settings, const Mat4& emitter, const DrawList& view) const;

 private:
  Vec3 PositionAt(float age, const ParticleSettings& settings, const Mat4& frame) const;

  double birthTime_;
  Mat4 birthFrame_;
  Vec3 start_;
  Vec3 velocity_;
  float life_;
  float size_;
  float angle_;
  float spin_;
  Color tint_;
};

}  // namespace Marbeck::Platform
