/*
 * Moves a ring of bulbs around the wheel. OnCreated makes the bulbs, and Chase then loops while
 * the component's routine runs, shifting the ring by one place and adjusting the wait before the
 * next shift. The wheel's box steers the speed solely by setting pace.
 */
#include "activities/wheel/chasing_lights.h"

#include <cmath>
#include <numbers>

#include "platform/core/fields.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int flashPointCount = 30;
constexpr float circleRadius = 182;
constexpr Vec3 centerPos{0, 5, 0};
constexpr float kQuickestStepSeconds = 0.09f;
constexpr float kQuickeningSeconds = 0.065f;
constexpr float kSlackeningSeconds = 0.035f;

}  // namespace

void ChasingLights::Describe(Fields& fields) {
  fields("colors", colors_);
}

void ChasingLights::OnCreated() {
  for (int i = 0; i < flashPointCount; ++i) {
    SceneObject& bulb = *Templates::Instantiate("UIScene/FlashPoint", &Object());
    bulb.SetName("FlashPoint" + std::to_string(i));
    if (!colors_.empty()) bulb.Get<Image>()->color = colors_[i % colors_.size()];
  }
}

Routine ChasingLights::Chase() {
  for (;;) {
    step_ = (step_ + 1) % flashPointCount;
    PlaceBulbs();
    AdjustPace();
    co_await WaitSeconds(ShowFlashPointTime);
  }
}

void ChasingLights::PlaceBulbs() const {
  for (int i = 0; i < flashPointCount; ++i) {
    // Thirty bulbs stand 12 degrees apart, so a step moves each one to its neighbour's place, and
    // after 30 steps the ring is back where it began.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i + step_) / flashPointCount;
    Object().Child(i)->SetLocalPosition(centerPos + circleRadius * Vec3(std::cos(angle), std::sin(angle), 0));
  }
}

// Called once a step, so the pace changes in jumps. Quickening goes from 0.6 to 0.08 seconds in
// eight steps, the last one passing the 0.09 limit; slackening takes fifteen steps back to 0.605.
// Idle returns to 0.6 at once.
void ChasingLights::AdjustPace() {
  if (pace == Pace::Idle) ShowFlashPointTime = kIdleStepSeconds;
  if (pace == Pace::Quickening && ShowFlashPointTime > kQuickestStepSeconds) ShowFlashPointTime -= kQuickeningSeconds;
  if (pace == Pace::Slackening && ShowFlashPointTime < kIdleStepSeconds) ShowFlashPointTime += kSlackeningSeconds;
}

}  // namespace Marbeck::ScriptsUIScene
