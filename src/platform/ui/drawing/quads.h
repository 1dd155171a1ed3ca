#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/ui/area.h"

namespace Marbeck::Platform {

/// Four corners in order around the edge, with their texture coordinates; a triangle repeats its last corner.
struct UiQuad {
  std::array<glm::vec2, 4> corners;
  std::array<glm::vec2, 4> uvs;
};

/// The ways of covering an area with a picture. `uv.min` is the picture's bottom left corner, and borders are
/// (left, bottom, right, top).
namespace Quads {

UiQuad Simple(const Area& area, const Area& uv);
/// `uvBorder` is in fractions of the picture. Borders that don't fit shrink together, keeping corners round.
void AddSliced(std::vector<UiQuad>& quads, const Area& area, const Area& uv, glm::vec4 border, glm::vec4 uvBorder);
void AddTiled(std::vector<UiQuad>& quads, const Area& area, const Area& uv, glm::vec2 tileSize);
/// A sector that starts at twelve o'clock; `turns` runs from -1 (anticlockwise) to 1.
void AddSector(std::vector<UiQuad>& quads, const Area& area, const Area& uv, float turns);

}  // namespace Quads
}  // namespace Marbeck::Platform
