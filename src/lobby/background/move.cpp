/*
 * Moves the strip a little each late frame and, once it has drifted one more width, sets its
 * rearmost-due child back behind the others.
 */
#include "lobby/background/move.h"

#include "platform/core/fields.h"
#include "platform/core/time.h"

namespace Marbeck::ScriptsUI {

void Move::Describe(Fields& fields) {
  fields("direction", direction);
  fields("width", width);
  fields("speed", speed);
}

Vec3 Move::Heading() const {
  // Indexed by Direction, so the order must match the enum.
  constexpr Vec3 kHeadings[] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  return kHeadings[static_cast<int>(direction)];
}

void Move::OnLateFrame() {
  if (speed == 0) return;
  SceneObject& strip = Object();
  strip.SetLocalPosition(strip.LocalPosition() + strip.LocalRotation() * Heading() * speed * Time::Delta());

  SceneObject* passed = strip.Child(index);
  if (!passed || std::abs(glm::dot(strip.LocalPosition(), Heading())) <= nextPosX) return;
  // With three children 10 wide the child goes back by 30, just behind the last one.
  passed->SetLocalPosition(passed->LocalPosition() - Heading() * width * static_cast<float>(strip.ChildCount()));
  index = (index + 1) % strip.ChildCount();
  // The strip itself is not set back, so the threshold grows with it: 10, 20, 30.
  nextPosX += width;
}

}  // namespace Marbeck::ScriptsUI
