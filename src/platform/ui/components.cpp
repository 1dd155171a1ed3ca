/*
 * Registers the component types of the canvas system, each under its class name, with the registry
 * it is given.
 */
#include "platform/ui/components.h"

#include "platform/core/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Marbeck::Platform {

// A new type needs its header and a line here; otherwise this call leaves the registry without it.
void RegisterCanvasComponents(ComponentRegistry& registry) {
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Clip>("Clip");
  registry.Add<Image>("Image");
  registry.Add<InputField>("InputField");
  registry.Add<LayoutGroup>("LayoutGroup");
  registry.Add<Rect>("Rect");
  registry.Add<ScrollList>("ScrollList");
  registry.Add<Slider>("Slider");
  registry.Add<Text>("Text");
  // No header above bears this type's name; its definition arrives through one of the others.
  registry.Add<TouchArea>("TouchArea");
}

}  // namespace Marbeck::Platform
