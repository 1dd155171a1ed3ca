/*
 * Turns an event layer, given directly or looked up for a module, into the mask of the shared
 * input system.
 */
#include "ui/navigation/event_layer_controller.h"

#include "platform/ui/event_system.h"

namespace Marbeck::ScriptsUI {
namespace {

LayerMask MaskFor(EventLayer layer) {
  if (layer == EventLayer::EveryThing) return kAllLayers;
  const auto index = FindLayer(EnumName(layer));
  return index ? MaskOf(*index) : kNoLayers;
}

}  // namespace

void EventLayerController::SetEventLayer(UISceneModuleType boxType) {
  // A module without an event layer leaves the mask untouched.
  if (const auto layer = RowOf(boxType).eventLayer) SetEventLayer(*layer);
}

void EventLayerController::SetEventLayer(EventLayer layer) {
  Service<EventSystem>().SetEventMask(MaskFor(layer));
}

}  // namespace Marbeck::ScriptsUI
