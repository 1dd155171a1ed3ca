/*
 * Derives the texture offset afresh from the race clock each frame, so it stands still in a pause
 * and no error adds up.
 */
#include "race_ui/models/texture_anim.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/render/model.h"
#include "race_ui/models/time_manager.h"

namespace Marbeck::ScriptsGameScene {

void TextureAnim::Describe(Fields& fields) {
  fields("dt", dt);
  // OnLateFrame divides by `dt`.
  if (dt <= 0) fields.Reject("must be above 0");
  fields("shift", shift);
  fields("smoon", smoon);
}

void TextureAnim::OnCreated() {
  model_ = Get<Model>();
}

// Late, so that it reads the race clock as it stands after this frame.
void TextureAnim::OnLateFrame() {
  const TimeManager* clock = TimeManager::Instance();
  if (!model_ || !clock) return;
  const float steps = clock->RealTotaleTime() / dt;
  // With `dt` 0.1 and a shift of 0.25, 0.35 seconds give 0.75 in jumps and 0.875 smoothly.
  const Vec2 offset = glm::fract(shift * (smoon ? steps : std::floor(steps)));
  Material& material = model_->material;
  material.textureOffset = {material.textureScale.x > 0 ? offset.x : 0, material.textureScale.y > 0 ? offset.y : 0};
}

}  // namespace Marbeck::ScriptsGameScene
