#pragma once

#include <string>
#include <vector>

#include "activities/server/activity_server_client.h"

namespace Marbeck::ScriptsUIScene {

/// What colour eggs can be exchanged for, and which prizes were claimed. It keeps an enciphered copy on the device.
class ExchangeActivityData : public Component {
 public:
  /// One prize.
  struct DataStruct {
    /// A real-world prize.
    bool isTrueGift = false;
    int awardId = 0;
    std::string name;
    int price = 0;
    int rest = 0;
    /// A reward id, "*" and a count.
    std::string award;
    bool isGet = false;
  };

  static constexpr int kItemCount = 4;

  ExchangeActivityData();
  static ExchangeActivityData& Instance();

  /// The server has nothing to give, so the configuration stays as it was read.
  void InitFromServer() const {}
  void SaveData() const;
  // A value that the live data lacks is filled in from the shipped one, or else with a default.
  Json GetProperty(std::string_view key);
  Json GetProperty(std::string_view itemKey, std::string_view key);
  void SetProperty(std::string_view key, Json value) { live_.Set(key, std::move(value)); }
  void SetProperty(std::string_view itemKey, std::string_view key, Json value);

  std::string GetTimeString();
  std::vector<DataStruct> GetItemList();
  /// Stores whether the item was claimed.
  void SetItemData(const DataStruct& item);

  bool GetActivityEnable() const { return server.IsServerDeciding(); }
  int GetServerProbability(int index) const;
  /// The chance that a colour egg lies on the road.
  float GetProbability() const;
  void SendAwardInfo(int awardId);

  ActivityServerClient server;

 private:
  void InitData(std::string name);

  std::string DataFileName;
  Json live_;
  Json shipped_;
};

}  // namespace Marbeck::ScriptsUIScene
