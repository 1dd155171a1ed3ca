#pragma once

#include "platform/core/component.h"
#include "ui/navigation/module_table.h"

namespace Marbeck::ScriptsUI {

/// Restricts a scene's touches to one layer. A new scene starts with all layers open.
class EventLayerController : public Component, public Registered<EventLayerController> {
 public:
  void SetEventLayer(UISceneModuleType boxType);
  void SetEventLayer(EventLayer layer);

 private:
  void OnCreated() override;
};

}  // namespace Marbeck::ScriptsUI
