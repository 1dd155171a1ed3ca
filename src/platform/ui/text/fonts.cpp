/*
 * Keeps one Font for each family name, made on first use, whether the name comes directly or from
 * a JSON asset.
 */
#include "platform/ui/text/fonts.h"

#include "platform/core/assets.h"
#include "platform/core/json.h"

namespace Marbeck::Platform {

Font* Fonts::Load(std::string_view assetName) {
  const Json asset = Json::ParseWithComments(Assets::ReadText(assetName).value_or("")).value_or(Json());
  const std::string& family = asset["family"].AsString();
  return family.empty() ? nullptr : &OfFamily(family);
}

Font& Fonts::OfFamily(std::string_view family) {
  // Map nodes never move, so references and pointers handed out earlier stay valid as families are
  // added.
  return fonts_.try_emplace(std::string(family), family).first->second;
}

}  // namespace Marbeck::Platform
