/*
 * Turns quads into vertices in pixels and gathers them into batches to be drawn in order. Add
 * works out the clipped bounds of a whole call, gets a batch from BatchFor and appends to it. Just
 * the first count_ batches are live.
 */
#include "platform/ui/drawing/quad_batcher.h"

#include <algorithm>

namespace Marbeck::Platform {
namespace {

Area Extent(std::span<const UiQuad> quads) {
  // Reads the first quad, so the span must not be empty; Add checks this beforehand.
  Area extent{quads[0].corners[0], quads[0].corners[0]};
  for (const UiQuad& quad : quads) {
    for (const glm::vec2& corner : quad.corners) extent = extent.Union({corner, corner});
  }
  return extent;
}

glm::u8vec4 Premultiplied(glm::vec4 color) {
  color = glm::clamp(color, 0.0f, 1.0f);
  // Adding 0.5 rounds the later truncation: white at alpha 0.5 gives 127.5 + 0.5 = 128 in each
  // channel.
  return glm::vec4(glm::vec3(color) * color.a, color.a) * 255.0f + 0.5f;
}

}  // namespace

void QuadBatcher::Add(std::span<const UiQuad> quads, const Affine& toPixels, glm::vec4 color, const DrawState& state) {
  const glm::u8vec4 packed = Premultiplied(color);
  if (quads.empty() || packed.a == 0) return;
  const Area bounds = MapArea(toPixels, Extent(quads)).Intersection(state.clip);
  if (bounds.Empty()) return;
  Batch& batch = BatchFor(state, bounds);
  batch.covered.push_back(bounds);
  for (const UiQuad& quad : quads) {
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      batch.vertices.push_back({toPixels * glm::vec3(quad.corners[i], 1), quad.uvs[i], packed});
    }
  }
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const DrawState& state, const Area& bounds) {
  for (size_t i = count_; i-- > 0;) {
    if (batches_[i].state == state) return batches_[i];
    // An overlapping batch ends the search, since joining an earlier one would put these quads
    // beneath it. The state is compared first because quads may overlap within their own batch,
    // where they keep their order.
    if (std::ranges::any_of(batches_[i].covered, [&](const Area& area) { return area.Overlaps(bounds); })) break;
  }
  if (count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[count_++];
  batch.state = state;
  batch.covered.clear();
  batch.vertices.clear();
  return batch;
}

}  // namespace Marbeck::Platform
