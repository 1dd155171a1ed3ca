/*
 * Passes named triggers to the animator taken in `Init`, and mirrors its state through the enter
 * and exit signals.
 */
#include "ui/models/animated_model.h"

#include "platform/render/animation/animator.h"

namespace Marbeck::ScriptsPublic {

void AnimatedModel::Init() {
  // Keeps a repeated call from connecting the handlers twice.
  if (anim_) return;
  anim_ = Get<Animator>();
  if (!anim_) return;
  anim_->stateEntered.Connect(this, [this](int state) { MotionEnterHandler(state); });
  anim_->stateExited.Connect(this, [this](int state) { MotionExitHandler(state); });
}

void AnimatedModel::MotionExitHandler(int shortNameHash) {
  // An exit reported after the next state's entry must not wipe the newer hash.
  if (animState == shortNameHash) animState = 0;
}

void AnimatedModel::Fire(std::string_view trigger) {
  if (anim_) anim_->SetTrigger(trigger);
}

void AnimatedModel::Hold(std::string_view trigger, std::string_view release) {
  if (anim_) anim_->ResetTrigger(release);
  Fire(trigger);
}

}  // namespace Marbeck::ScriptsPublic
