/*
 * Ties the race's component classes to the names under which the registry knows them. One function
 * does it all in a single pass and keeps no state of its own; the includes above it supply the
 * full class definitions that the template calls need. The entries cover the road, the race flow,
 * the cars, the items and the weapons.
 */
#include "race/components.h"

#include "platform/core/component_registry.h"
#include "race/cars/car_move.h"
#include "race/cars/normal_car_control.h"
#include "race/cars/opponenet_car_control.h"
#include "race/cars/player_car_control.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "race/items/create_prop_manager.h"
#include "race/items/guide_item.h"
#include "race/items/li_bao_prop.h"
#include "race/items/magnet_check.h"
#include "race/items/normal_car_item.h"
#include "race/items/pickups.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"
#include "race/weapons/bombs.h"
#include "race/weapons/hazards.h"
#include "race/weapons/projectiles.h"
#include "race/weapons/worn_weapons.h"

namespace Marbeck {

// Each string repeats its class name letter for letter, as in "OpponenetCarControl" and
// "FlyBmobBehaviour". The compiler can't compare the text with the type, so renaming a class
// leaves its string unchanged, and a slip in a string still builds. Change a string only together
// with whatever refers to the component by that name.
void RegisterRaceComponents(ComponentRegistry& registry) {
  registry.Add<RoadPathManager>("RoadPathManager");
  registry.Add<GameController>("GameController");
  registry.Add<GameData>("GameData");
  registry.Add<CarManager>("CarManager");
  registry.Add<CarMove>("CarMove");
  registry.Add<PlayerCarControl>("PlayerCarControl");
  registry.Add<OpponenetCarControl>("OpponenetCarControl");
  registry.Add<NormalCarControl>("NormalCarControl");
  registry.Add<PropControl>("PropControl");
  registry.Add<CreatePropManager>("CreatePropManager");
  registry.Add<CoinProp>("CoinProp");
  registry.Add<ColorEggProp>("ColorEggProp");
  registry.Add<CommonProp>("CommonProp");
  registry.Add<RandomProp>("RandomProp");
  registry.Add<SpeedUpProp>("SpeedUpProp");
  registry.Add<LiBaoProp>("LiBaoProp");
  registry.Add<GuideItem>("GuideItem");
  registry.Add<NormalCarItem>("NormalCarItem");
  registry.Add<MagnetCheck>("MagnetCheck");
  registry.Add<MissileBehaviour>("MissileBehaviour");
  registry.Add<TurtleShellBehaviour>("TurtleShellBehaviour");
  registry.Add<MineBehaviour>("MineBehaviour");
  registry.Add<FlyBmobBehaviour>("FlyBmobBehaviour");
  registry.Add<FireBallBehaviour>("FireBallBehaviour");
  registry.Add<GlovesBehaviour>("GlovesBehaviour");
  registry.Add<MushroomBehaviour>("MushroomBehaviour");
  registry.Add<BananaBehaviour>("BananaBehaviour");
  registry.Add<LightingBehaviour>("LightingBehaviour");
}

}  // namespace Marbeck
