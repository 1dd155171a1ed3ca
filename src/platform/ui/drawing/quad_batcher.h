#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <span>
#include <vector>

#include "platform/ui/canvas_space.h"
#include "platform/ui/drawing/quads.h"

namespace Marbeck::Platform {

struct Sprite;

/// What quads must share to be drawn together.
struct DrawState {
  const Sprite* sprite = nullptr;  ///< Null for the glyph atlas.
  bool grey = false;
  Area clip;

  bool operator==(const DrawState&) const = default;
};

struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::u8vec4 color;
};

/// Gathers quads into few batches: they join an earlier batch whenever nothing drawn since lies over or under them.
class QuadBatcher {
 public:
  struct Batch {
    DrawState state;
    std::vector<Area> covered;
    std::vector<UiVertex> vertices;  ///< Four to a quad.
  };

  /// `color` is not premultiplied.
  void Add(std::span<const UiQuad> quads, const Affine& toPixels, glm::vec4 color, const DrawState& state);
  void Clear() { count_ = 0; }
  std::span<const Batch> Batches() const { return {batches_.data(), count_}; }

 private:
  Batch& BatchFor(const DrawState& state, const Area& bounds);

  std::vector<Batch> batches_;  // those past count_ only keep their memory for the next frame
  size_t count_ = 0;
};

}  // namespace Marbeck::Platform
