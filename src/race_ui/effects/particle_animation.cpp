/*
 * Adds the scroll speeds to a running offset after each frame and writes it to the model's
 * material.
 */
#include "race_ui/effects/particle_animation.h"

#include "platform/core/fields.h"
#include "platform/render/model.h"

namespace Marbeck::ScriptsGameScene {

void ParticleAnimation::Describe(Fields& fields) {
  fields("scrollXSpeed", scrollXSpeed);
  fields("scrollYSpeed", scrollYSpeed);
  fields("isLoop", isLoop);
}

void ParticleAnimation::OnLateFrame() {
  offset_ += Vec2(scrollXSpeed, scrollYSpeed);
  // Only x ends an unlooped scroll: at 0.25 a frame it shows 0.25, 0.5 and 0.75, then stops there.
  if (isLoop || std::abs(offset_.x) < 1) Show(offset_);
}

void ParticleAnimation::Show(Vec2 offset) const {
  if (auto* model = Get<Model>()) model->material.textureOffset = offset;
}

}  // namespace Marbeck::ScriptsGameScene
