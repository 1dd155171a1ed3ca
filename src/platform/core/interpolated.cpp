/*
 * Keeps a list of enabled movers and swaps their poses around drawing. BeginStep and EndStep
 * record the poses on either side of a fixed step, Blend writes a pose between them, and Restore
 * puts the later one back. Restore has to run before the next BeginStep, which would otherwise
 * record a blended pose as the real one.
 */
#include "platform/core/interpolated.h"

#include <utility>

namespace Marbeck::Platform {
namespace {

struct Movers {
  std::vector<Interpolated*> active;
};

}  // namespace

void Interpolated::OnEnabled() {
  // The stored poses may predate a disabled spell, so blending waits for the next BeginStep.
  blendable_ = false;
  Service<Movers>().active.push_back(this);
}

void Interpolated::OnDisabled() {
  std::erase(Service<Movers>().active, this);
}

Interpolated::Pose Interpolated::Read() const {
  return {Object().LocalPosition(), Object().LocalRotation()};
}

void Interpolated::Write(const Pose& pose) {
  Object().SetLocalPosition(pose.position);
  Object().SetLocalRotation(pose.rotation);
}

void Interpolated::BeginStep() {
  for (Interpolated* mover : Service<Movers>().active) {
    mover->before_ = mover->Read();
    mover->blendable_ = true;
  }
}

void Interpolated::EndStep() {
  for (Interpolated* mover : Service<Movers>().active) mover->after_ = mover->Read();
}

void Interpolated::Blend(float fraction) {
  for (Interpolated* mover : Service<Movers>().active) {
    const Pose& before = mover->before_;
    const Pose& after = mover->after_;
    // A pose that no longer equals `after` was set outside the step and is left alone.
    mover->blended_ = mover->blendable_ && before != after && mover->Read() == after;
    if (!mover->blended_) continue;
    mover->Write({Lerp(before.position, after.position, fraction), Slerp(before.rotation, after.rotation, fraction)});
  }
}

void Interpolated::Restore() {
  for (Interpolated* mover : Service<Movers>().active) {
    if (std::exchange(mover->blended_, false)) mover->Write(mover->after_);
  }
}

}  // namespace Marbeck::Platform
