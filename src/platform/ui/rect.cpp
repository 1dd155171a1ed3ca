/*
 * Derives a rectangle's size and anchor point from its parent's area, and shifts the object
 * whenever that point moves. Queries go through PlaceIfMoved, which places again only if the
 * scene's revision differs from the one noted last time; changes of size, anchors or pivot place
 * the whole tree below at once.
 */
#include "platform/ui/rect.h"

#include "platform/core/fields.h"
#include "platform/core/scene.h"
#include "platform/ui/graphic.h"

namespace Marbeck::Platform {
namespace {

Area AnchorsOf(Anchor anchor) {
  constexpr Area kStretched[] = {{{0, 0}, {1, 1}}, {{0, 1}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}},
                                 {{0, 0}, {0, 1}}, {{0.5f, 0}, {0.5f, 1}}, {{1, 0}, {1, 1}}};
  // The point anchors are cast straight to Align, so both enums must keep the same order, and the
  // table must follow the enum from Stretch on.
  if (anchor >= Anchor::Stretch) return kStretched[static_cast<int>(anchor) - static_cast<int>(Anchor::Stretch)];
  const Vec2 place = ToFraction(static_cast<Align>(anchor));
  return {place, place};
}

}  // namespace

Rect::Rect(Vec2 size, Anchor anchor) : anchors_(AnchorsOf(anchor)), sizeDelta_(size) {}

Rect& Rect::Create(std::string name, SceneObject& parent, Vec2 position, Vec2 size, Anchor anchor) {
  Rect& rect = Scene::Create(std::move(name), &parent).Add<Rect>(size, anchor);
  rect.SetAnchoredPosition(position);
  return rect;
}

Area Rect::AreaOf(const SceneObject& object) {
  if (Rect* rect = object.Get<Rect>()) return rect->LocalArea();
  Graphic* graphic = object.Get<Graphic>();
  return graphic ? graphic->NaturalArea() : Area{};
}

Area Rect::AreaInParent(const SceneObject& object) {
  const Area area = AreaOf(object);
  const Vec2 scale = object.LocalScale();
  // A negative scale mirrors the centre, but the size must stay positive.
  return Area::Around(Vec2(object.LocalPosition()) + area.Center() * scale, area.Size() * glm::abs(scale));
}

void Rect::Describe(Fields& fields) {
  if (fields.IsReading()) {
    Anchor anchor = Anchor::Center;
    fields("anchor", anchor);
    // The named anchor is applied first, so that explicit minimum and maximum values read below
    // override it.
    anchors_ = AnchorsOf(anchor);
  } else {
    fields("anchorPoint", anchorPoint_);
  }
  fields("anchorMin", anchors_.min);
  fields("anchorMax", anchors_.max);
  fields("pivot", pivot_);
  fields("size", sizeDelta_);
}

Vec2 Rect::Size() {
  PlaceIfMoved();
  return size_;
}

Area Rect::LocalArea() {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.0f - pivot_) * size};
}

void Rect::SetSize(Vec2 size) {
  if (std::exchange(sizeDelta_, size) != size) PlaceTree();
}

Vec2 Rect::AnchoredPosition() {
  PlaceIfMoved();
  return Vec2(Object().LocalPosition()) - anchorPoint_;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  // The anchor point may be out of date after a change further up, so it is refreshed before the
  // position is built on it.
  PlaceIfMoved();
  Object().SetLocalPosition({anchorPoint_ + position, Object().LocalPosition().z});
}

void Rect::SetAnchor(Anchor anchor) {
  const Area anchors = AnchorsOf(anchor);
  SetAnchors(anchors.min, anchors.max);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchors_ = {min, max};
  PlaceTree();
}

void Rect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  PlaceTree();
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  SetSize(max - min);
  SetAnchoredPosition(Area{min, max}.At(pivot_));
}

// A plain object between two rectangles passes the outer one's size on, centred on itself.
Area Rect::ParentArea() const {
  const SceneObject* parent = Object().Parent();
  Rect* outer = parent ? parent->GetInParent<Rect>() : nullptr;
  if (outer && &outer->Object() == parent) return outer->LocalArea();
  return Area::Around({0, 0}, outer ? outer->Size() : CanvasSize());
}

void Rect::Place() {
  // This also brings the rectangles above up to date, since asking for their area places them if
  // needed.
  const Area parent = ParentArea();
  const Area span{parent.At(anchors_.min), parent.At(anchors_.max)};
  // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180. With both anchors at one
  // point the span is zero and the delta is the size itself.
  size_ = glm::max(span.Size() + sizeDelta_, 0.0f);
  // Only the change is added, which keeps the distance from the anchor: if a right edge moves from
  // 100 to 150, the object moves by 50.
  const Vec2 shift = span.At(pivot_) - anchorPoint_;
  anchorPoint_ = span.At(pivot_);
  if (shift != Vec2(0)) Object().SetLocalPosition(Object().LocalPosition() + Vec3(shift, 0));
  // Noted after the move, so that a revision raised by the move itself doesn't cause another
  // placing.
  placedAtRevision_ = Scene::Revision();
}

void Rect::PlaceIfMoved() {
  if (placedAtRevision_ != Scene::Revision()) Place();
}

void Rect::PlaceTree() {
  for (Rect* rect : Object().AllInChildren<Rect>()) rect->Place();
}

}  // namespace Marbeck::Platform
