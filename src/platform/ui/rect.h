#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/ui/canvas_space.h"

namespace Marbeck::Platform {

/// What a rectangle holds on to in its parent: one of nine places, the whole, or a line across or down it.
// clang-format off
enum class Anchor {
  BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight,
  Stretch, StretchTop, StretchX, StretchBottom, StretchLeft, StretchY, StretchRight,
};
// clang-format on

/// A rectangle around its object's origin that follows the nearest rectangle above it, or else the screen.
/// The object's local position stays the truth: moving the object moves the rectangle, and the other way round.
class Rect : public Component {
 public:
  Rect() = default;
  explicit Rect(Vec2 size, Anchor anchor = Anchor::Center);

  /// A new object with a rectangle, `position` away from its anchor.
  static Rect& Create(std::string name, SceneObject& parent, Vec2 position, Vec2 size, Anchor anchor = Anchor::Center);
  /// What an object takes up in its own space: its rectangle, else its graphic, else nothing.
  static Area AreaOf(const SceneObject& object);
  /// The same in its parent's space.
  static Area AreaInParent(const SceneObject& object);

  void Describe(Fields& fields) override;

  Vec2 Size();
  Area LocalArea();
  /// Along a stretched side, `size` is added to the parent's.
  void SetSize(Vec2 size);
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  /// These keep the anchored position.
  void SetAnchor(Anchor anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  /// Puts the bottom left and top right corners this far from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);

 private:
  void OnCreated() override { PlaceTree(); }
  Area ParentArea() const;
  void Place();
  void PlaceIfMoved();
  void PlaceTree();

  Area anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};

  Vec2 size_{0};
  Vec2 anchorPoint_{0};  // in the parent's space; already part of the local position
  std::uint64_t placedAtRevision_ = 0;
};

}  // namespace Marbeck::Platform
