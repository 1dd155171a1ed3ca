/*
 * Plays a toast as one sequence of 1.5 seconds: up to double size, back to normal, a pause, then
 * down to nothing.
 */
#include "ui/widgets/toast.h"

#include "platform/core/math.h"
#include "platform/core/tween.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kHoldSeconds = 1;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void PopToast(const Referable& owner, SceneObject& toast, std::function<void()> onDone) {
  toast.SetActive(true);
  toast.SetLocalScale(kZero);
  Tweens::Sequence(owner)
      .Append(Tweens::Scale(toast, 2.0f, kPopSeconds))
      .Append(Tweens::Scale(toast, 1.0f, kSettleSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(Tweens::Scale(toast, 0.0f, kShrinkSeconds))
      .OnComplete([&toast, onDone = std::move(onDone)] {
        // Hidden first, so that onDone may show the same toast again without its being hidden at
        // once.
        toast.SetActive(false);
        if (onDone) onDone();
      });
}

}  // namespace Marbeck::ScriptsUI
