/*
 * Prepares the figures that the rest of the race reads: the chosen hero, the coin multiplier, the
 * fruit to drop and the props' durations. Init draws them from the profile and the data tables and
 * applies the hero's bonus last. During the race, setting a watched counter raises its event, and
 * SetRank does the same for the rank until the race is won.
 */
#include "race/flow/game_data.h"

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "data/tables/model_data.h"
#include "data/tables/prop_data.h"
#include "data/tables/reward_data.h"
#include "data/tools/id_tool.h"
#include "platform/core/random.h"
#include "race/props/prop_type.h"

namespace Marbeck::ScriptsPublic {
namespace {

/// Keeps a damaged profile from overflowing the count of coins.
constexpr int kMostExtraCoins = 100;
constexpr float kMissileStunBonusSeconds = 1;

}  // namespace

// The model id must be set before ReadPropTimes, which looks up ShapeTime by it. The bonus comes
// last because it changes the values just read; earlier, they would overwrite it.
void GameData::Init() {
  selectedModelId = PlayerData::Instance().GetSelectedModel();
  selectedModelLevel = IDTool::GetModelLevel(selectedModelId);
  selectedModelType = IDTool::GetModelType(selectedModelId);
  // A stored value of 0 gives a multiplier of 1 and 2 gives 3, so 5 coins then count as 15.
  // Negative values also give 1, and the highest multiplier is 101.
  curMulti = std::clamp(PlayerData::Instance().GetForeverDoubleCoin(), 0, kMostExtraCoins) + 1;
  AddCoinPecent = 1;
  DrawDropRewards();
  ReadPropTimes();
  if (selectedModelLevel >= ModelData::Instance().GetSkillLevel(selectedModelId)) ApplyHeroBonus();
}

void GameData::SetRank(int place) {
  if (IsWin) return;
  rank_ = place;
  RankChangeEvent.Raise(place);
}

void GameData::OnDisabled() {
  CoinChangeEvnet.Clear();
  IsPauseChangeEvent.Clear();
}

void GameData::DrawDropRewards() {
  using enum ItemType;
  // The six fruits are listed even at 0, which fixes their order. Other items are appended behind
  // them.
  RewardDic = {{Apple, 0}, {Banana, 0}, {Ganoderma, 0}, {Ginseng, 0}, {Pear, 0}, {Grape, 0}};

  const int level = PlayerData::Instance().GetSelectedLevel();
  const std::vector<int> rewards = LevelData::Instance().GetDropItemRewardIdList(level);
  const std::vector<int> limits = LevelData::Instance().GetDropItemRewardIdListCount(level);
  // A reward without a matching limit, or a limit without a reward, is ignored. If two rewards
  // yield the same item, the later amount replaces the earlier one.
  for (std::size_t i = 0; i < std::min(rewards.size(), limits.size()); ++i) {
    const ItemType item = RewardData::Instance().GetItemType(rewards[i]);
    auto entry = std::ranges::find(RewardDic, item, &std::pair<ItemType, int>::first);
    if (entry == RewardDic.end()) entry = RewardDic.emplace(entry, item, 0);
    entry->second = Random::Range(1, limits[i]);
  }
}

// Durations and stuns come from the prop table by prop id, except ShapeTime, which depends on the
// hero's model.
void GameData::ReadPropTimes() {
  const auto duration = [](PropType prop) { return PropConfigData::Instance().GetSkillTime(PropId(prop)); };
  SpeedUpTime = duration(PropType::SpeedUp);
  SpeedAddTime = duration(PropType::SpeedAdd);
  ShieldTime = duration(PropType::Shield);
  ShapeTime = ModelData::Instance().GetShapeTime(selectedModelId);
  MushroomTime = duration(PropType::Mushroom);
  FireBallTime = duration(PropType::FireBall);
  GloveTime = duration(PropType::Gloves);
  CuttleFishTime = duration(PropType::CuttleFish);

  const auto stun = [](PropType prop) { return PropConfigData::Instance().GetVertigoTime(PropId(prop)); };
  MissileVertigoTime = stun(PropType::Missile);
  MushroomVertigoTime = stun(PropType::Mushroom);
  GlovesVertigoTime = stun(PropType::Gloves);
  LightingVertigoTime = stun(PropType::Lighting);
  SpeedUpLightingVertigoTime = stun(PropType::SpeedUp);
  TurtleShellVertigoTime = stun(PropType::GreenTurtleShell);
  MineVertigoTime = stun(PropType::Mine);
}

// One hero type matches at most one bonus. Type 1 turns a 10-second speed-up into 11, type 3 a
// 5-second shield into 6, and type 4 a 10-second shape into 12. Type 5 adds a second to the
// missile's stun and also records that second separately for the time after the flip.
void GameData::ApplyHeroBonus() {
  if (selectedModelType == 1) SpeedUpTime *= 1.1f;
  if (selectedModelType == 2) AddCoinPecent *= 1.1f;
  if (selectedModelType == 3) ShieldTime += 1;
  if (selectedModelType == 4) ShapeTime *= 1.2f;
  if (selectedModelType == 5) {
    MissileVertigoTime += kMissileStunBonusSeconds;
    PlayerMissileStunAfterFlip = kMissileStunBonusSeconds;
  }
}

}  // namespace Marbeck::ScriptsPublic
