#pragma once

#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUI {

/// One mission of the level box.
class TaskItem : public UIView {
 public:
  void SetContentText(std::string text) const { SetText("ContentText", std::move(text)); }
  void SetGetImage(bool isDone) const { SetShown("GetImage", isDone); }
};

}  // namespace Marbeck::ScriptsUI
