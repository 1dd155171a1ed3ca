/*
 * Turns the autopilot's decisions into pointer events on the HUD's own buttons. A finger presses
 * when it is constructed and lifts when it is destroyed, so steering lasts as long as
 * steeringFinger_ holds one.
 */
#include "tools/driver/hud_pilot.h"

#include "platform/core/service.h"
#include "platform/input/input.h"
#include "tools/driver/driver.h"

namespace Marbeck {
namespace {

// Finger 0 is left to the driver's own commands.
constexpr int kSteeringFinger = 1;
constexpr int kPropFinger = 2;

}  // namespace

HudPilot::Finger::Finger(int number, Vec2 pixel) : number_(number), pixel_(pixel) {
  Service<Input>().pointer.Raise({PointerAction::Down, pixel_, number_});
}

HudPilot::Finger::~Finger() {
  Service<Input>().pointer.Raise({PointerAction::Up, pixel_, number_});
}

void HudPilot::Steer(Steering steering) {
  if (steering == held_ && steeringFinger_) return;
  // The old finger must lift before the new one presses, as both have the same number.
  steeringFinger_.reset();
  held_ = steering;
  if (steering == Steering::None) return;
  const auto button = Driver::Locate(steering == Steering::Left ? "SteerLeft" : "SteerRight");
  if (button) steeringFinger_.emplace(kSteeringFinger, *button);
}

void HudPilot::UseHeldProp() {
  if (const auto button = Driver::Locate("PropButton")) const Finger tap(kPropFinger, *button);
}

}  // namespace Marbeck
