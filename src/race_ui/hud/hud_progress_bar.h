#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// The HUD's bar that shows how far each car has come.
class HudProgressBar : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows as much of the bar as the race's mode has use for, with each car's hero on its marker.
  void SetUp() const;

 private:
  void OnFrame() override;

  Handle<SceneObject> pathLenGO;
  Handle<SceneObject> pathProgressFront;
  Handle<SceneObject> imageCarProgerss;
  /// One marker for each car, the player's first.
  std::vector<Handle<SceneObject>> carPointList;
};

}  // namespace Marbeck::ScriptsUI
