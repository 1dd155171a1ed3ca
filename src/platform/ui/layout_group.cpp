/*
 * Splits the usable children into rows, measures each row and the block they form, then moves
 * every child so that the block lies at its aligned place in the object's area. Each child is
 * moved by the distance between where it is and where it belongs, so a settled layout stays as it
 * is.
 */
#include "platform/ui/layout_group.h"

#include "platform/core/fields.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {
namespace {

constexpr float kSmallestMove = 0.01f;

struct Cell {
  SceneObject* object;
  Area area;
};

struct Row {
  std::vector<Cell> cells;
  Vec2 size{0};
};

std::vector<Row> IntoRows(const SceneObject& parent, int columns, float gap) {
  std::vector<Row> rows;
  for (SceneObject* child : parent.Children()) {
    if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
    // The width starts one gap short because every cell adds a gap: widths 10 and 20 with gap 5
    // give -5 + 15 + 25 = 35. Zero columns never match the count, so one row takes all.
    if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.emplace_back().size.x = -gap;
    Row& row = rows.back();
    const Vec2 size = row.cells.emplace_back(child, Rect::AreaInParent(*child)).area.Size();
    row.size = {row.size.x + gap + size.x, std::max(row.size.y, size.y)};
  }
  return rows;
}

void PlaceRow(const Row& row, Vec2 leftMiddle, float gap) {
  for (const auto& [object, area] : row.cells) {
    const Vec2 move = leftMiddle - area.At({0, 0.5f});
    if (glm::length(move) > kSmallestMove) object->SetLocalPosition(object->LocalPosition() + Vec3(move, 0));
    leftMiddle.x += area.Size().x + gap;
  }
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
  fields("columns", columns);
  fields("spacing", spacing);
  fields("align", align);
  fields("shrinkToFit", shrinkToFit);
}

void LayoutGroup::Arrange() {
  const std::vector<Row> rows = IntoRows(Object(), columns, spacing.x);
  Vec2 block{0, -spacing.y};
  for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};

  const Area frame = Rect::AreaOf(Object());
  const Vec2 fraction = ToFraction(align);
  const Vec2 origin = frame.At(fraction);
  // With a fraction of 0.5, a block 100 high starts 50 above the origin.
  float top = origin.y + block.y * (1 - fraction.y);
  for (const Row& row : rows) {
    PlaceRow(row, {origin.x - row.size.x * fraction.x, top - row.size.y / 2}, spacing.x);
    top -= row.size.y + spacing.y;
  }
  // Without rows the width isn't positive, and the division is skipped.
  if (shrinkToFit && block.x > 0) Object().SetLocalScale(Vec3(std::min(1.0f, frame.Size().x / block.x)));
}

}  // namespace Marbeck::Platform
