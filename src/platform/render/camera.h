#pragma once

#include <optional>
#include <vector>

#include "platform/render/listed.h"

namespace Marbeck::Platform {

/// What a camera starts from: the picture of the cameras before it, a plain colour, or the scene's `Environment`.
enum class CameraClear { Nothing, Color, Sky };

/// Smears the picture of a sky camera towards a point, the more the farther from it.
struct RadialBlur {
  float sampleDistance = 0;
  float sampleStrength = 0;
  Vec2 center{0.5f};  // in fractions of the screen
};

/// Draws the layers in its mask, looking along its object's z axis, over the cameras of lower depth.
/// Screen points are in pixels from the bottom left, with the distance in front of the camera as z.
class Camera : public Listed<Camera> {
 public:
  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  CameraClear clear = CameraClear::Nothing;
  Color backgroundColor = kBlack;
  bool orthographic = false;
  float fieldOfView = 60;        // vertical, in degrees
  float orthographicSize = 240;  // half the height of the view
  /// When set, a screen narrower than this widens the view, so that nothing seen at this aspect is lost at the sides.
  float minAspect = 0;
  float nearClip = 0.3f;
  float farClip = 1000;
  std::optional<RadialBlur> radialBlur;

  void Describe(Fields& fields) override;

  /// The enabled cameras, lowest depth first.
  static std::vector<Camera*> All();
  /// The enabled camera on the object named or tagged "MainCamera", or null.
  static Camera* Main();

  bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }
  Mat4 View() const;
  Mat4 Projection() const { return Projection(nearClip, farClip); }
  Mat4 Projection(float nearPlane, float farPlane) const;
  Mat4 ViewProjection() const { return Projection() * View(); }

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

 private:
  /// Half the width and height of what is seen; with perspective, at a distance of one unit.
  Vec2 HalfView() const;

  const Json* layers_ = nullptr;
};

}  // namespace Marbeck::Platform
