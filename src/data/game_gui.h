#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/tools/id_tool.h"
#include "data/tools/singleton_base.h"
#include "platform/core/json.h"

namespace Marbeck::Info {

/// Says which template each box, list item, hero, effect and track item is made from, as listed in "Data/GameGUI".
class GameGUI : public SingletonBase<GameGUI>, public Referable {
 public:
  GameGUI();

  /// The template of a field such as "shopControllor" or "explosion"; a logged error and empty when it is not listed.
  const std::string& TemplateOf(std::string_view field) const;

  /// Points both indices at the profile's selected hero; false, changing nothing, when that is none of the five.
  bool FollowSelectedHero();

  // The templates of the heroes in their karts and of their mechas, by hero type − 1.
  std::array<std::string, IDTool::kHeroTypeCount> character;
  std::array<std::string, IDTool::kHeroTypeCount> characterBig;

  // The selected hero's index in `character` and in `characterBig`.
  int indxPlayer = 0;
  int indxPlayerData = 0;

 private:
  Json templates_;
};

}  // namespace Marbeck::Info
