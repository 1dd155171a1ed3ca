#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/draws/daily_cool_down.h"
#include "activities/server/activity_server_client.h"
#include "data/tools/scene_singleton_base.h"

namespace Marbeck::ScriptsUIScene {

/// One prize of the egg.
struct AwardItemStruct {
  int rewardId = 0;
  int rewardCount = 0;
  int weight = 0;
  /// A real-world prize.
  bool isTrueGift = false;
  float probability = 0;
};

/// The egg smash's texts, daily limits and prizes.
class SmashEggData : public SceneSingletonBase<SmashEggData> {
 public:
  static constexpr std::string_view kFullName = "Marbeck.ScriptsUIScene.SmashEggData";

  SmashEggData();

  void Init() override;

  const Json& GetProperty(std::string_view key) const { return configuration_[key]; }
  std::string GetTitle() const { return GetProperty("title").AsString(); }
  std::string GetDes() const { return GetProperty("Des").AsString(); }
  DailyLimits GetLimits() const { return DailyLimits::Read(configuration_); }
  /// Without the real-world prizes, which are never drawn.
  const std::vector<AwardItemStruct>& GetItemList() const { return itemList; }
  std::vector<float> GetProbabilityList() const;
  /// The index of a prize; none when the odds add up to less than the number drawn.
  std::optional<int> Draw() const;
  /// The egg reports no prizes to the server, and logs an attempt as an error.
  static void SendAwardInfo(int id);

  ActivityServerClient server;

 private:
  void OnCreated() override { Object().KeepAcrossScenes(); }

  Json configuration_;
  std::vector<AwardItemStruct> itemList;
};

}  // namespace Marbeck::ScriptsUIScene
