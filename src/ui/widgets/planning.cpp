/*
 * Lays out an object's children by moving them, without changing their sibling order.
 * ApplySortEffect first lets CanArrange rule out settings that would divide by zero or find no
 * first child, then hands over to one arranging method and reads the positions back.
 */
#include "ui/widgets/planning.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsUI {

bool Planning::SortByName(const SceneObject* a, const SceneObject* b) {
  return ToLower(a->Name()) < ToLower(b->Name());
}

void Planning::Describe(Fields& fields) {
  fields("arrangement", arrangement);
  fields("cellWidth", cellWidth);
  fields("cellHeight", cellHeight);
  fields("GridWidthNum", GridWidthNum);
  fields("radiu", radiu);
  fields("centerPos", centerPos);
  fields("EachPageItemWidthNum", EachPageItemWidthNum);
  fields("EachPageItemNum", EachPageItemNum);
  fields("sortedByName", sortedByName);
  fields("IsInOrder", IsInOrder);
  fields("IsMiddleInOrder", IsMiddleInOrder);
}

std::vector<Vec3> Planning::ApplySortEffect() {
  if (!CanArrange()) return {};
  const int count = Object().ChildCount();
  switch (arrangement) {
    case Arrangement::Horizontal:
    case Arrangement::Vertical:
      ArrangeInLine();
      break;
    case Arrangement::Grid:
      ArrangeInPages(GridWidthNum, count);
      break;
    case Arrangement::Page:
      ArrangeInPages(EachPageItemWidthNum, EachPageItemNum);
      // Rounds up: 9 children at 4 a page give 8 / 4 + 1 = 3 pages, and 8 give 7 / 4 + 1 = 2.
      PageCount = (count - 1) / EachPageItemNum + 1;
      break;
    case Arrangement::Circle:
      ArrangeInCircle();
      break;
  }

  std::vector<Vec3> positions;
  for (const SceneObject* child : Object().Children()) positions.push_back(child->LocalPosition());
  return positions;
}

bool Planning::CanArrange() const {
  if (Object().ChildCount() == 0) return false;
  if (arrangement == Arrangement::Grid) return GridWidthNum > 0;
  if (arrangement == Arrangement::Page) return EachPageItemNum > 0 && EachPageItemWidthNum > 0;
  return arrangement != Arrangement::Circle || radiu != 0;
}

void Planning::ArrangeInLine() {
  std::vector<SceneObject*> slots = Object().Children();
  const Vec2 step = arrangement == Arrangement::Horizontal ? Vec2(cellWidth, 0) : Vec2(0, -cellHeight);
  // Read before sorting, so the line starts where the first sibling stood, whichever child comes
  // first by name.
  Vec2 place = slots.front()->LocalPosition();
  if (sortedByName) {
    std::ranges::sort(slots, SortByName);
  } else if (IsMiddleInOrder) {
    // Half the line's length: three children 200 apart start 200 back and, in forward order, stand
    // at -200, 0 and 200 from the old place.
    place -= step * (static_cast<float>(slots.size() - 1) / 2);
  }
  for (SceneObject* child : slots) {
    child->SetLocalPosition({place, child->LocalPosition().z});
    place += IsInOrder ? step : -step;
  }
}

void Planning::ArrangeInPages(int columns, int itemsPerPage) {
  const Vec3 anchor = Object().Child(0)->LocalPosition();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const int page = i / itemsPerPage;
    const int indexOnPage = i % itemsPerPage;
    // With 3 columns, 6 items a page and i = 7, the page is 1 and the index on it 1, so the cell
    // is (4, 0): pages stand side by side. A grid is one page of all the children.
    const Vec2 cell(page * columns + indexOnPage % columns, indexOnPage / columns);
    Object().Child(i)->SetLocalPosition(anchor + Vec3(cellWidth * cell.x, -cellHeight * cell.y, 0));
  }
}

void Planning::ArrangeInCircle() {
  const int count = Object().ChildCount();
  for (int i = 0; i < count; ++i) {
    // With four children and a positive radius they stand right, above, left and below the centre.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    Object().Child(i)->SetLocalPosition({Vec2(centerPos) + Vec2(std::cos(angle), std::sin(angle)) * radiu, 0});
  }
}

}  // namespace Marbeck::ScriptsUI
