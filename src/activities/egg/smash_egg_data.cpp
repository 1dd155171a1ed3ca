/*
 * Reads the egg's prizes from the configuration, turns their weights into odds and draws one by
 * chance. Init must run first, as it fills the list that a draw picks from. The odds come from the
 * server when it decides and has sent some, and otherwise from the local weights.
 */
#include "activities/egg/smash_egg_data.h"

#include "activities/configuration.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Marbeck::ScriptsUIScene {

SmashEggData::SmashEggData()
    : server(*this, ActivityServerClient::Activity::SmashEgg,
             [this](std::string_view type) { return GetProperty(type).AsString(); }) {}

void SmashEggData::Init() {
  configuration_ = ReadConfiguration("SmashEggData");
  itemList.clear();
  float totalWeight = 0;
  for (const Json& item : GetProperty("AwardItem").Items()) {
    const AwardItemStruct prize{.rewardId = IntOf(item["rewardId"]),
                                .rewardCount = IntOf(item["rewardCount"]),
                                .weight = IntOf(item["weight"]),
                                .isTrueGift = BoolOf(item["isTrueGift"])};
    // Skipped before its weight is added, so the odds of the kept prizes add up to 1: weights 50
    // and 30 give 0.625 and 0.375.
    if (prize.isTrueGift) continue;
    itemList.push_back(prize);
    totalWeight += static_cast<float>(prize.weight);
  }
  for (AwardItemStruct& item : itemList) item.probability = static_cast<float>(item.weight) / totalWeight;
}

std::vector<float> SmashEggData::GetProbabilityList() const {
  std::vector<float> odds;
  if (server.IsServerDeciding() && !server.iArrServerProbability.empty()) {
    Log::Info("User Server");
    for (const int percent : server.iArrServerProbability) odds.push_back(static_cast<float>(percent) / 100);
  } else {
    Log::Info("User Local");
    for (const AwardItemStruct& item : itemList) odds.push_back(item.probability);
  }
  return odds;
}

std::optional<int> SmashEggData::Draw() const {
  const std::vector<float> odds = GetProbabilityList();
  const float drawn = Random::Value();
  float sum = 0;
  // The server's list can differ in length from the prizes, so both bound the walk. With odds 0.5,
  // 0.3 and 0.2, a drawn 0.6 passes 0.5 and stops at 0.8, which is index 1.
  for (std::size_t i = 0; i < odds.size() && i < itemList.size(); ++i) {
    sum += odds[i];
    if (sum >= drawn) return static_cast<int>(i);
  }
  return std::nullopt;
}

void SmashEggData::SendAwardInfo(int id) {
  Log::Error("Disable this feature:{}", id);
}

}  // namespace Marbeck::ScriptsUIScene
