#pragma once

#include "platform/core/component.h"
#include "ui/navigation/module_table.h"

namespace Marbeck::ScriptsUI {

/// Restricts a scene's touches to one layer.
class EventLayerController : public Component, public Registered<EventLayerController> {
 public:
  /// The input system outlives a scene, so each scene's manager starts by lifting the last one's restriction.
  void Init() { SetEventLayer(EventLayer::EveryThing); }
  void SetEventLayer(UISceneModuleType boxType);
  void SetEventLayer(EventLayer layer);

 private:
  void OnCreated() override { RegisterInstance(); }
};

}  // namespace Marbeck::ScriptsUI
