/*
 * Loads the template names once and keeps the hero indices in step with the profile.
 */
#include "data/game_gui.h"

#include "data/profile/player_data.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace Marbeck::Info {
namespace {

// Copies by position and stops at the shorter of the two: surplus entries are ignored, and heroes
// without an entry keep an empty name.
std::array<std::string, IDTool::kHeroTypeCount> HeroTemplates(const Json& list) {
  std::array<std::string, IDTool::kHeroTypeCount> names;
  for (std::size_t i = 0; i < std::min(names.size(), list.Items().size()); ++i) names[i] = list.Items()[i].AsString();
  return names;
}

}  // namespace

GameGUI::GameGUI()
    : templates_(Json::ParseWithComments(Assets::ReadText("Data/GameGUI").value_or("")).value_or(Json())) {
  character = HeroTemplates(templates_["character"]);
  characterBig = HeroTemplates(templates_["characterBig"]);

  // The race clones the hero at these indices, so they must not lag behind a choice made in the lobby.
  FollowSelectedHero();
  // The event's argument is ignored because FollowSelectedHero reads the selection from the
  // profile itself.
  PlayerData::Instance().SelectedModelChangeEvent.Connect(this, [this](int) { FollowSelectedHero(); });
  PlayerData::Instance().ProfileReplacedEvent.Connect(this, [this] { FollowSelectedHero(); });
}

const std::string& GameGUI::TemplateOf(std::string_view field) const {
  const std::string& name = templates_[field].AsString();
  if (name.empty()) Log::Error("Data/GameGUI lists no template for {}.", field);
  return name;
}

bool GameGUI::FollowSelectedHero() {
  const int type = IDTool::GetModelType(PlayerData::Instance().GetSelectedModel());
  // Hero types count from 1 and the arrays from 0, so type 3 gives index 2, while type 0 is
  // refused.
  if (type < 1 || type > IDTool::kHeroTypeCount) return false;
  indxPlayer = indxPlayerData = type - 1;
  return true;
}

}  // namespace Marbeck::Info
