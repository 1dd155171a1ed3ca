/*
 * Builds the quads that cover an area with a picture, whole, in nine slices, in tiles or as a
 * sector of a clock face. Positions and texture coordinates are cut by matching steps, so the
 * picture stays aligned with the shape. The Add functions append and leave earlier quads alone.
 */
#include "platform/ui/drawing/quads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Marbeck::Platform::Quads {
namespace {

std::array<glm::vec2, 4> Corners(const Area& a) {
  return {a.min, {a.max.x, a.min.y}, a.max, {a.min.x, a.max.y}};
}

/// Where a clock hand leaves the unit square.
glm::vec2 RimPoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const glm::vec2 hand{std::sin(angle), std::cos(angle)};
  // Dividing by the longer component pushes the hand out to the square's edge: 0 turns gives (0.5,
  // 1), and 1/8 gives the corner (1, 1).
  return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

UiQuad Simple(const Area& area, const Area& uv) {
  return {Corners(area), Corners(uv)};
}

void AddSliced(std::vector<UiQuad>& quads, const Area& area, const Area& uv, glm::vec4 border, glm::vec4 uvBorder) {
  // The floor keeps the divisions below from dividing by zero when there is no border.
  const glm::vec2 needed = glm::max(glm::vec2(border.x + border.z, border.y + border.w), 0.001f);
  // One factor serves all four borders: 30 + 30 across a width of 40 scales each by 2/3, to 20.
  border *= std::min({1.0f, area.Size().x / needed.x, area.Size().y / needed.y});
  const glm::vec2 lines[] = {area.min, area.min + glm::vec2(border.x, border.y),
                             area.max - glm::vec2(border.z, border.w), area.max};
  const glm::vec2 uvLines[] = {uv.min, uv.At({uvBorder.x, uvBorder.y}), uv.At({1 - uvBorder.z, 1 - uvBorder.w}),
                               uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const glm::vec2* at) { return Area{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      // A zero border leaves cells without extent, which are skipped.
      if (!cell(lines).Empty()) quads.push_back(Simple(cell(lines), cell(uvLines)));
    }
  }
}

void AddTiled(std::vector<UiQuad>& quads, const Area& area, const Area& uv, glm::vec2 tileSize) {
  // A step of at least 1 keeps both loops advancing.
  tileSize = glm::max(tileSize, 1.0f);
  for (float y = area.min.y; y < area.max.y; y += tileSize.y) {
    for (float x = area.min.x; x < area.max.x; x += tileSize.x) {
      const Area tile{{x, y}, glm::min(glm::vec2(x, y) + tileSize, area.max)};
      // Tiles at the far edges are cut, not squeezed: 5 units left for a tile of 10 show half the
      // picture.
      quads.push_back(Simple(tile, {uv.min, uv.At(tile.Size() / tileSize)}));
    }
  }
}

void AddSector(std::vector<UiQuad>& quads, const Area& area, const Area& uv, float turns) {
  // The square's corners lie at odd eighths of a turn, so steps of an eighth never cut across one.
  constexpr float kOctant = 1.0f / 8;
  for (float done = 0; done < std::abs(turns); done += kOctant) {
    const glm::vec2 from = RimPoint(std::copysign(done, turns));
    // The last wedge stops at the exact amount: 0.3 turns end at 0.125, 0.25 and 0.3.
    const glm::vec2 to = RimPoint(std::copysign(std::min(done + kOctant, std::abs(turns)), turns));
    const auto wedge = [&](const Area& a) { return std::array{a.Center(), a.At(from), a.At(to), a.At(to)}; };
    quads.push_back({wedge(area), wedge(uv)});
  }
}

}  // namespace Marbeck::Platform::Quads
