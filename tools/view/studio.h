#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/bitmap.h"
#include "platform/render/geometry/bounds.h"
#include "platform/render/renderer.h"

namespace Marbeck::Platform {
class Camera;
}

namespace Marbeck {

/// How a subject is shown.
struct StudioOptions {
  float pitch = 15;
  float zoom = 1;
  /// Frames a ball of this radius about the origin, in place of the subject's models.
  std::optional<float> radius;
  /// Drives the subject along +z at this speed, for trails.
  float speed = 0;
  /// Draws as a race does, under a sky and over a road.
  bool race = false;
  Color background = Rgb(0x3d5a80);
  std::vector<std::string> show;
  std::vector<std::string> hide;
};

/// Sets one subject at a time before a camera and takes pictures of it.
class Studio {
 public:
  Studio(Window& window, StudioOptions options);

  /// Replaces the subject by the templates in `names`, joined by "+", with only their visual components.
  [[nodiscard]] bool Load(const std::string& names);
  /// Fires an animator trigger, or plays the state of that name.
  void Trigger(const std::string& name);
  void RunUntil(float seconds);
  /// At a yaw of 0 the camera looks at the subject's front, its +z side.
  Bitmap Shoot(float yaw);

  const DrawStats& stats() const { return renderer_.stats(); }
  const Bounds& subjectBounds() const { return bounds_; }

 private:
  void SetActive(const std::vector<std::string>& names, bool active);
  void Measure();
  void Aim(float yaw);

  StudioOptions options_;
  Renderer renderer_;
  Handle<Camera> camera_;
  Handle<SceneObject> subject_;
  Bounds bounds_;
  float elapsed_ = 0;
};

}  // namespace Marbeck
