#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

class PlanningController;

/// The row of dots under a carousel, with a marker on the current page.
class PagePoint : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The dots are made by the call with `firstInit`; later calls only move the marker.
  void Init(int pageNum, int pageIndex, bool firstInit);
  void PrePage() { MoveTo(curPageIndex - 1); }
  void NextPage() { MoveTo(curPageIndex + 1); }

 private:
  void MoveTo(int pageIndex);

  Handle<SceneObject> tranCurPage;
  Handle<SceneObject> goBackImage;
  Handle<PlanningController> planning;
  std::vector<Vec3> backPos;
  int curPageIndex = 0;
};

}  // namespace Marbeck::ScriptsUI
