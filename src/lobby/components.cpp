#include "lobby/components.h"

#include "lobby/background/bg_manager.h"
#include "lobby/background/move.h"
#include "lobby/heroes/hero_stage.h"
#include "lobby/heroes/page_point.h"
#include "lobby/heroes/zerandor_item.h"
#include "lobby/home/home_layout.h"
#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterLobbyComponents(ComponentRegistry& registry) {
  registry.Add<BGManager>("BGManager");
  registry.Add<HeroStage>("HeroStage");
  registry.Add<HomeLayout>("HomeLayout");
  registry.Add<Move>("Move");
  registry.Add<PagePoint>("PagePoint");
  registry.Add<ZerandorItem>("ZerandorItem");
}

}  // namespace Marbeck
