/*
 * Sets a spawned traffic car going from its laid distance and offset, and later pays its coins and
 * shows the same amount.
 */
#include "race/items/normal_car_item.h"

#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/presenters/race_hud.h"

namespace Marbeck::ScriptsGameScene {

void NormalCarItem::InitNormalCarPos(float startLen, float offset) {
  CarMove& car = *Get<CarMove>();
  // Both values are written before `StartRun`, as a pooled car may hold those of its last use.
  car.startPosLen = startLen;
  car.xOffset = offset;
  car.StartRun();
}

void NormalCarItem::AddCoinByID() {
  const int addCoin = CoinValue();
  GameData::Instance()->CollectCoins(addCoin);
  Service<RaceFeedback>().DropCoin(Object().Position(), addCoin);
}

}  // namespace Marbeck::ScriptsGameScene
