/*
 * Keeps the scroll offset and turns it into the content's position. Dragging, the wheel, inertia
 * and direct calls all end in Apply, which measures view and content anew, clamps the offset and
 * moves content and thumb. While a finger is down, OnLateFrame derives a velocity from the
 * offset's change; after the release it spends that velocity under friction.
 */
#include "platform/ui/scroll_list.h"

#include "platform/core/fields.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {
namespace {

constexpr float kFrictionPerSecond = 4;
constexpr float kRestingSpeed = 8;
constexpr float kVelocityBlend = 0.6f;
constexpr float kWheelStep = 60;
constexpr float kThumbThickness = 5;

}  // namespace

void ScrollList::Describe(Fields& fields) {
  PointerHandler::Describe(fields);
  fields.Required("Content", content_);
  fields("thumb", thumb_);
  fields("horizontal", horizontal_);
  fields("padding", padding_);
}

void ScrollList::ScrollTo(float offset) {
  Stop();
  Apply(offset);
}

void ScrollList::CenterOn(const SceneObject& item) {
  // Measured before the walk, because Reach arranges the content's layout group and may thereby
  // move the item.
  const float start = Reach().start;
  float place = 0;
  for (const SceneObject* step = &item; step && step != content_; step = step->Parent()) {
    // Takes the point from the step's space into its parent's, scaling first and then adding the
    // position, until it is in the content's space.
    place = Along(step->LocalPosition()) + place * step->LocalScale()[horizontal_ ? 0 : 1];
  }
  ScrollTo(place - start - View().length / 2);
}

void ScrollList::TurnWheel(float notches) {
  ScrollTo(offset_ - notches * kWheelStep);
}

void ScrollList::OnPointerDown(const PointerEvent& event) {
  Stop();
  finger_ = Along(CanvasToLocal(Object(), event.position));
  offsetLastFrame_ = offset_;
}

void ScrollList::OnPointerMove(const PointerEvent& event) {
  const float finger = Along(CanvasToLocal(Object(), event.position));
  // A finger going from 100 to 80 along the axis adds 20 to the offset. A position that isn't
  // finite is dropped before it can spoil the offset.
  if (finger_ && std::isfinite(finger)) Apply(offset_ + std::exchange(*finger_, finger) - finger);
}

void ScrollList::OnLateFrame() {
  const float seconds = Time::Delta();
  if (finger_) {
    // Blending evens out jerky frames: from rest, 10 units in 0.02 seconds are a speed of 500, of
    // which 300 is taken on.
    if (seconds > 0) velocity_ = Lerp(velocity_, (offset_ - offsetLastFrame_) / seconds, kVelocityBlend);
  } else if (std::abs(velocity_) > kRestingSpeed) {
    Apply(offset_ + velocity_ * seconds);
    // Exponential decay slows the list equally at any frame rate.
    velocity_ *= std::exp(-kFrictionPerSecond * seconds);
  }
  // Content or view may have changed without scrolling, so the offset is clamped and applied
  // again.
  if (appliedAtRevision_ != Scene::Revision() || appliedViewLength_ != View().length) Apply(offset_);
  offsetLastFrame_ = offset_;
}

ScrollList::Span ScrollList::SpanOf(const Area& area) const {
  return {std::min(Along(area.min), Along(area.max)), std::abs(Along(area.Size()))};
}

ScrollList::Span ScrollList::View() const {
  return SpanOf(Rect::AreaOf(Object()));
}

ScrollList::Span ScrollList::Reach() const {
  if (auto* group = content_->Get<LayoutGroup>()) group->Arrange();
  Area reach = Rect::AreaOf(*content_);
  for (const SceneObject* child : content_->Children()) {
    if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
    const Area area = Rect::AreaInParent(*child);
    // An empty area is replaced rather than joined, as it would pull the origin into the reach.
    reach = reach == Area{} ? area : reach.Union(area);
  }
  return SpanOf(reach.Grown(Vec2(padding_)));
}

void ScrollList::Apply(float offset) {
  const Span view = View();
  const Span reach = Reach();
  const float maxOffset = std::max(0.0f, reach.length - view.length);
  offset_ = std::clamp(offset, 0.0f, maxOffset);
  // With the view starting at -100, the content at -300 and an offset of 40, the shift is 160: the
  // content then starts at -140, 40 before the view.
  const float shift = view.start - reach.start - offset_;
  const Vec3 position = content_->LocalPosition();
  content_->SetLocalPosition(horizontal_ ? Vec3(shift, position.y, position.z) : Vec3(position.x, -shift, position.z));
  if (thumb_) PlaceThumb(view.length, maxOffset);
  appliedAtRevision_ = Scene::Revision();
  appliedViewLength_ = view.length;
}

void ScrollList::PlaceThumb(float viewLength, float maxOffset) {
  thumb_->Object().SetActive(maxOffset > 0);
  if (maxOffset <= 0) return;
  // A view of 200 with a largest offset of 300, scrolled to 150, puts the thumb from 0.3 to 0.7 of
  // the track.
  const float from = offset_ / (viewLength + maxOffset);
  const float to = (offset_ + viewLength) / (viewLength + maxOffset);
  thumb_->SetSize(horizontal_ ? Vec2(0, kThumbThickness) : Vec2(kThumbThickness, 0));
  if (horizontal_) return thumb_->SetAnchors({from, 0}, {to, 0});
  // The y axis points up while the offset counts downwards, so the ends are swapped.
  thumb_->SetAnchors({1, 1 - to}, {1, 1 - from});
}

}  // namespace Marbeck::Platform
