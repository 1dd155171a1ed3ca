#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// Arranges its object's children on request, starting from where the first one stands.
class Planning : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical, Grid, Page, Circle };

  static bool SortByName(const SceneObject* a, const SceneObject* b);

  void Describe(Fields& fields) override;

  /// The children's local positions by sibling index; none when there is no child or the settings allow no layout.
  std::vector<Vec3> ApplySortEffect();

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int GridWidthNum = 0;
  float radiu = 10;
  Vec3 centerPos = kZero;
  int EachPageItemWidthNum = 0;
  int EachPageItemNum = 0;
  /// The number of pages after a page layout.
  int PageCount = -1;
  bool sortedByName = false;
  /// A row runs to the right and a column downwards; otherwise the other way.
  bool IsInOrder = true;
  /// Centres a row or column on where the first child stood.
  bool IsMiddleInOrder = false;

 private:
  bool CanArrange() const;
  void ArrangeInLine();
  void ArrangeInPages(int columns, int itemsPerPage);
  void ArrangeInCircle();
};

class PlanningController : public Planning {};

}  // namespace Marbeck::ScriptsUI
