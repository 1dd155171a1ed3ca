#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/pointer_handler.h"

namespace Marbeck::Platform {

class Rect;

/// Slides a child, the content, along one axis of its rectangle: by dragging, with inertia, or by the wheel.
/// The content reaches as far as its own rectangle and those of its active children.
class ScrollList : public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// How far it is scrolled from the top or left end.
  float Offset() const { return offset_; }
  void ScrollTo(float offset);
  /// Brings an object of the content as near to the middle as the ends allow.
  void CenterOn(const SceneObject& item);
  void TurnWheel(float notches);
  void Stop() { velocity_ = 0; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { finger_.reset(); }
  bool KeepsDrags() const override { return true; }

 private:
  /// A stretch of the axis, which runs to the right or downwards.
  struct Span {
    float start;
    float length;
  };

  void OnEnabled() override { Stop(); }
  void OnLateFrame() override;
  float Along(Vec2 point) const { return horizontal_ ? point.x : -point.y; }
  Span SpanOf(const Area& area) const;
  Span View() const;
  Span Reach() const;
  void Apply(float offset);
  void PlaceThumb(float viewLength, float maxOffset);

  Handle<SceneObject> content_;
  Handle<Rect> thumb_;
  bool horizontal_ = false;
  float padding_ = 0;

  float offset_ = 0;
  float offsetLastFrame_ = 0;
  float velocity_ = 0;
  std::optional<float> finger_;
  std::uint64_t appliedAtRevision_ = 0;
  float appliedViewLength_ = 0;
};

}  // namespace Marbeck::Platform
