#pragma once

#include "data/namespaces.h"

namespace Marbeck::Platform {
class Font;
class Text;
}  // namespace Marbeck::Platform

/// Gives the labels of boxes and list items the game's font.
namespace Marbeck::ScriptsUI::SystemUIFontUtility {

/// A built-in font stands in for as long as the game's own can't be loaded.
Font& HomeFont();

/// Reaches every label at and below `root`, inactive ones too.
void ApplyTo(const SceneObject& root);
void ApplyTo(Text& label);

}  // namespace Marbeck::ScriptsUI::SystemUIFontUtility
