/*
 * Keeps the labels for speed, place and coins up to date. Speed is polled every frame and place
 * every ninth, while coins follow an event and count up or down to the new number.
 */
#include "race_ui/hud/hud_counters.h"

#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/ui/text.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race_ui/race_texts.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kShownSpeedFactor = 2;
constexpr int kFramesBetweenRankChecks = 9;
constexpr float kCoinCountSeconds = 0.8f;
constexpr const char* kCoinAnimation = "CoinCountChange";

}  // namespace

void HudCounters::Describe(Fields& fields) {
  fields.Required("speedText", speedText);
  fields.Required("rankText", rankText);
  fields.Required("rankDescText", rankDescText);
  fields.Required("textCoinCount", textCoinCount);
}

void HudCounters::OnCreated() {
  ShowCoins(0);
  GameData::Instance()->CoinChangeEvnet.Connect(this, &HudCounters::CoinCountChange);
}

void HudCounters::OnFrame() {
  speedText->text = std::to_string(static_cast<int>(CarManager::Instance()->playerCarMove->speed * kShownSpeedFactor));
  // Eight frames return here, and the ninth resets the count and reads the place.
  if (++checkRankCount < kFramesBetweenRankChecks) return;
  checkRankCount = 0;
  ShowRank();
}

void HudCounters::ShowRank() {
  GameData& race = *GameData::Instance();
  // The place is stored in GameData as well as shown, so this check also updates the race's own
  // rank.
  race.SetRank(CarManager::Instance()->GetPlayerRank());
  rankText->text = std::to_string(race.rank());
  rankDescText->text = RankSuffix(race.rank());
}

void HudCounters::CoinCountChange(int coinNum) {
  // The old count is stopped where it stands and the new one starts there: stopped at 14 on its
  // way to 20, the label runs from 14 to the new total.
  Tweens::Kill(kCoinAnimation);
  const auto get = [this] { return iCoinCount; };
  const auto set = [this](int count) { ShowCoins(count); };
  Tweens::To(*this, get, set, coinNum, kCoinCountSeconds).SetId(kCoinAnimation);
}

void HudCounters::ShowCoins(int count) {
  iCoinCount = count;
  textCoinCount->text = std::to_string(count);
}

}  // namespace Marbeck::ScriptsUI
