#pragma once

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// Draws an object that moves in the fixed step between its last two poses, so that its motion looks even. The game
/// never sees the blended pose, and a pose set outside the fixed step is drawn as it is.
class Interpolated : public Component {
 public:
  // The runtime's side.
  static void BeginStep();
  static void EndStep();
  static void Blend(float fraction);
  static void Restore();

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  Pose Read() const;
  void Write(const Pose& pose);

  Pose before_{};
  Pose after_{};
  bool blendable_ = false;
  bool blended_ = false;
};

}  // namespace Marbeck::Platform
