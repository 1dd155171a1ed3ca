/*
 * Lays out a centred row of dots and moves a marker along their stored positions, wrapping at both
 * ends. The first Init needs `firstInit`, because MoveTo divides by the number of positions.
 */
#include "lobby/heroes/page_point.h"

#include "platform/core/fields.h"
#include "ui/widgets/planning.h"

namespace Marbeck::ScriptsUI {

void PagePoint::Describe(Fields& fields) {
  fields.Required("tranCurPage", tranCurPage);
  fields.Required("goBackImage", goBackImage);
  fields.Required("planning", planning);
}

void PagePoint::Init(int pageNum, int pageIndex, bool firstInit) {
  if (firstInit) {
    for (int page = 1; page < pageNum; ++page) goBackImage->Clone(goBackImage->Parent());
    // Five dots with cells 20 wide start at -40.
    goBackImage->SetLocalPosition({-0.5f * planning->cellWidth * static_cast<float>(pageNum - 1), 0, 0});
    backPos = planning->ApplySortEffect();
  }
  MoveTo(pageIndex);
}

void PagePoint::MoveTo(int pageIndex) {
  const int pageNum = static_cast<int>(backPos.size());
  // With five pages, -1 becomes 4 and 5 becomes 0.
  curPageIndex = (pageIndex + pageNum) % pageNum;
  tranCurPage->SetLocalPosition(backPos[curPageIndex]);
}

}  // namespace Marbeck::ScriptsUI
