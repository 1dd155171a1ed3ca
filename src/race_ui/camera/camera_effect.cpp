/*
 * Sets the camera's radial blur anew in each late frame from isUse and the public settings.
 */
#include "race_ui/camera/camera_effect.h"

#include "platform/core/fields.h"
#include "platform/render/camera.h"

namespace Marbeck::ScriptsGameScene {

void CameraEffect::Describe(Fields& fields) {
  fields("SampleDist", SampleDist);
  fields("SampleStrength", SampleStrength);
  fields("centerX", centerX);
  fields("centerY", centerY);
}

void CameraEffect::OnLateFrame() {
  std::optional<RadialBlur>& blur = Get<Camera>()->radialBlur;
  // Clearing first makes the blur vanish once isUse drops or either setting is 0.
  blur.reset();
  if (isUse && SampleDist != 0 && SampleStrength != 0) blur = {SampleDist, SampleStrength, {centerX, centerY}};
}

}  // namespace Marbeck::ScriptsGameScene
