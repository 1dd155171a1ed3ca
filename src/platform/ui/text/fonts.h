#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/text/font.h"

namespace Marbeck::Platform {

/// The service that keeps one font for each family in use.
class Fonts {
 public:
  /// For labels that were given no font.
  Font& Default() { return OfFamily(Font::kDefaultFamily); }
  /// The font of the "family" that the JSON asset names; null when there is no such asset.
  Font* Load(std::string_view assetName);
  /// The installed font that comes closest to a well-known file such as "Arial.ttf".
  Font& BuiltIn(std::string_view fileName) { return OfFamily(fileName.substr(0, fileName.rfind('.'))); }

 private:
  Font& OfFamily(std::string_view family);

  std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace Marbeck::Platform
