/*
 * Keeps an emitter's clock and makes its particles only when it is submitted for drawing.
 * `OnLateFrame` advances `time_`; `Submit` then calls `CatchUp`, which drops the particles that
 * are over, emits those due between `emittedUntil_` and `time_`, and moves `emittedUntil_` up.
 * `Restart` resets all of this, while `Play`, `Stop` and `IsPlaying` reach the emitters below as
 * well.
 */
#include "platform/render/particles/particle_system.h"

#include <limits>

#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace Marbeck::Platform {
namespace {

constexpr size_t kMostParticles = 512;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  settings.Describe(fields);
  fields("playOnEnable", playOnEnable);
  fields("destroyWhenDone", destroyWhenDone);
  fields("sortingOrder", sortingOrder);
}

void ParticleSystem::Play() {
  for (ParticleSystem* emitter : Object().AllInChildren<ParticleSystem>(Search::ActiveOnly)) {
    // Only a looping emitter has an endless emission, and `Stop` makes it finite, so a stopped
    // loop does restart.
    const bool isLooping = emitter->started_ && std::isinf(emitter->emissionEnd_);
    if (!isLooping) emitter->Restart();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* emitter : Object().AllInChildren<ParticleSystem>()) {
    emitter->emissionEnd_ = std::min(emitter->emissionEnd_, emitter->time_);
  }
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(Object().AllInChildren<ParticleSystem>(), &ParticleSystem::IsRunning);
}

void ParticleSystem::OnEnabled() {
  Visual::OnEnabled();
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisabled() {
  Visual::OnDisabled();
  started_ = false;
  particles_.clear();
}

void ParticleSystem::OnLateFrame() {
  if (!started_) return;
  time_ += Time::Delta();
  if (destroyWhenDone && !IsRunning() && !IsPlaying()) Object().Destroy();
}

void ParticleSystem::Restart() {
  const bool isSteady = settings.rate > 0 || settings.spacing > 0;
  // Bursts alone need no more than an instant: the burst at 0 falls before this tiny end and the
  // one at `duration` doesn't. The effect is then over when its particles are, not a whole
  // duration later.
  const double oneRun = isSteady ? settings.duration : std::numeric_limits<float>::min();
  started_ = true;
  // The delay is counted off below zero, where `CatchUp` emits nothing.
  time_ = -settings.delay;
  emissionEnd_ = settings.loop ? std::numeric_limits<double>::infinity() : oneRun;
  emittedUntil_ = 0;
  lastPosition_.reset();
  pathToNext_ = 0;
  particles_.clear();
}

void ParticleSystem::Submit(DrawList& list) {
  if (!IsRunning()) return;
  CatchUp();
  const QuadStyle style{.floating = settings.facing != ParticleFacing::Ground,
                        .sortingOrder = sortingOrder,
                        .additive = settings.additive,
                        .sprite = Service<Sprites>().Find(settings.sprite)};
  for (const Particle& particle : particles_) {
    list.AddQuad(style, particle.QuadAt(time_, settings, Object().WorldMatrix(), list));
  }
}

void ParticleSystem::CatchUp() {
  // A second camera in the same frame finds nothing left to emit. `Emit` also relies on this, as
  // it divides by the time passed.
  if (time_ <= emittedUntil_) return;
  std::erase_if(particles_, [this](const Particle& particle) { return particle.IsOverAt(time_); });
  const Mat4& emitter = Object().WorldMatrix();
  if (settings.burst > 0) EmitEvery(settings.duration, settings.burst, emitter);
  if (settings.rate > 0) EmitEvery(1.0 / settings.rate, 1, emitter);
  if (settings.spacing > 0 && lastPosition_ && time_ < emissionEnd_) EmitAlongPath(emitter);
  // Both are updated last, because the emitting above still reads the former values.
  emittedUntil_ = time_;
  lastPosition_ = emitter[3];
}

void ParticleSystem::EmitEvery(double interval, int count, const Mat4& emitter) {
  // Skips births that even the longest life couldn't bring to the present: after 60 unseen seconds
  // with lives of up to 2, it begins at 58.
  const double from = std::max(emittedUntil_, time_ - settings.LongestLife());
  // Beats are whole multiples of the interval, so no error builds up. With an interval of 0.5,
  // going from 1.2 to 2 emits at 1.5 only; the beat at exactly 2 belongs to the next call.
  for (double beat = std::ceil(from / interval); beat * interval < std::min(time_, emissionEnd_); ++beat) {
    for (int i = 0; i < count; ++i) Emit(beat * interval, emitter);
  }
}

void ParticleSystem::EmitAlongPath(const Mat4& emitter) {
  const float travelled = glm::distance(*lastPosition_, Vec3(emitter[3]));
  if (travelled > settings.spacing * kMostParticles) return;  // it was moved, not driven
  // The remainder carries over between calls. With a spacing of 2 and 5 units travelled from a
  // remainder of 0, particles come at 0, 2 and 4, and the next is due 1 unit into the following
  // stretch.
  for (; pathToNext_ < travelled; pathToNext_ += settings.spacing) {
    Emit(std::lerp(emittedUntil_, time_, pathToNext_ / travelled), emitter);
  }
  pathToNext_ -= travelled;
}

void ParticleSystem::Emit(double birthTime, Mat4 emitter) {
  // When full, new births are dropped and the living particles stay.
  if (particles_.size() >= kMostParticles) return;
  // A fast emitter leaves an even trail, not a clump for each frame.
  const auto fraction = static_cast<float>((birthTime - emittedUntil_) / (time_ - emittedUntil_));
  if (lastPosition_) emitter[3] = Vec4(Lerp(*lastPosition_, Vec3(emitter[3]), fraction), 1);
  const Particle particle(settings, birthTime, emitter);
  // Its own life may be shorter than the longest, by which `EmitEvery` chose where to begin.
  if (!particle.IsOverAt(time_)) particles_.push_back(particle);
}

}  // namespace Marbeck::Platform
