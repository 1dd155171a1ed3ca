#pragma once

#include <optional>
#include <vector>

#include "platform/render/particles/particle.h"
#include "platform/render/visual.h"

namespace Marbeck::Platform {

/// An emitter of particles; an effect is one of these with more below it. Only its clock runs with the game: the
/// particles are made when a camera looks, so an effect that nobody draws costs nothing.
class ParticleSystem : public Visual {
 public:
  ParticleSettings settings;
  bool playOnEnable = true;
  /// Destroys the object once this emitter and those below it have played to their end.
  bool destroyWhenDone = false;

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

  /// Starts this emitter and the active ones below it afresh; one that is looping goes on as it is.
  void Play();
  /// Ends their emission and lets their particles live on.
  void Stop();
  /// Whether any of them still emits or may have particles left.
  bool IsPlaying() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  void Restart();
  bool IsRunning() const { return started_ && time_ < emissionEnd_ + settings.LongestLife(); }
  void CatchUp();
  void EmitEvery(double interval, int count, const Mat4& emitter);
  void EmitAlongPath(const Mat4& emitter);
  void Emit(double birthTime, Mat4 emitter);

  bool started_ = false;
  double time_ = 0;  // since the end of the delay
  double emissionEnd_ = 0;
  double emittedUntil_ = 0;
  std::optional<Vec3> lastPosition_;  // where the emitter was at `emittedUntil_`
  float pathToNext_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace Marbeck::Platform
