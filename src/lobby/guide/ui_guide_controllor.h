#pragma once

#include <optional>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The corner of a button from which the hand points at it.
enum class DirectionType { LeftUp, RightUp, LeftDown, RightDown };

/// The tutorial: lays a copy of the button to press, a pointing hand and a speech bubble over another screen.
class UIGuideControllor : public UIBoxBase, public Registered<UIGuideControllor> {
 public:
  void Init() override;
  void Show() override;
  /// Only reports; `Hide(type)` ends a step.
  void Hide() override { ReportHidden(); }

  void Show(UIGuideType type);
  void Hide(UIGuideType type);
  void ShowBubbleTipByID(int id);

  /// The step that is up.
  std::optional<UIGuideType> guideType;
};

}  // namespace Marbeck::ScriptsUI
