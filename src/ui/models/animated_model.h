#pragma once

#include <string_view>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Animator;
}

namespace Marbeck::ScriptsPublic {

/// Drives the animator on its own object by named triggers, and follows the state that it is in.
class AnimatedModel : public Component {
 public:
  /// Takes the animator; triggers do nothing before this.
  void Init();

  void MotionEnterHandler(int shortNameHash) { animState = shortNameHash; }
  void MotionExitHandler(int shortNameHash);

  /// The hash of the state entered last since `Init`, or 0.
  int animState = 0;

 protected:
  void Fire(std::string_view trigger);
  /// Starts a held pose. A release left over from an earlier one would end it at once, so that is dropped.
  void Hold(std::string_view trigger, std::string_view release);

 private:
  Handle<Animator> anim_;
};

}  // namespace Marbeck::ScriptsPublic
