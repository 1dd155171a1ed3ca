/*
 * Loads the home font on first use, keeps it in a shared cache and assigns it to one label or to a
 * whole subtree.
 */
#include "ui/boxes/system_ui_font_utility.h"

#include "platform/ui/text.h"
#include "platform/ui/text/fonts.h"

namespace Marbeck::ScriptsUI::SystemUIFontUtility {
namespace {

struct Cache {
  Font* homeFont = nullptr;
};

}  // namespace

Font& HomeFont() {
  Font*& homeFont = Service<Cache>().homeFont;
  // A failed load leaves the cache null, so the next call tries again.
  if (!homeFont) homeFont = Service<Fonts>().Load("Fonts/Nunito");
  return homeFont ? *homeFont : Service<Fonts>().BuiltIn("Arial.ttf");
}

void ApplyTo(const SceneObject& root) {
  for (Text* label : root.AllInChildren<Text>()) ApplyTo(*label);
}

void ApplyTo(Text& label) {
  label.font = &HomeFont();
}

}  // namespace Marbeck::ScriptsUI::SystemUIFontUtility
