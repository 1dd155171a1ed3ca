/*
 * Keeps the exchange's prizes and claims in two JSON trees: the shipped configuration, which
 * serves as a fallback, and a live copy that is read, changed and saved. Instance creates the
 * component on first use and loads both trees before handing it out. Reads go to the live tree and
 * fill its gaps on the way, but such changes reach the device only with SaveData. The odds are
 * separate from both trees and come from the server client.
 */
#include "activities/exchange/exchange_activity_data.h"

#include "activities/configuration.h"
#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "platform/core/scene.h"
#include "platform/core/service.h"
#include "platform/text/json_tree.h"

namespace Marbeck::ScriptsUIScene {
namespace {

// Counted from 0, so this is the fourth entry of the server's list. A 25 there makes
// GetProbability return 0.25.
constexpr int kEggChanceIndex = 3;

struct Kept {
  Handle<ExchangeActivityData> instance;
};

std::string ItemKey(int number) {
  return "Item" + std::to_string(number);
}

Json DefaultOf(std::string_view key) {
  if (key == "IsTrueGift" || key == "IsGet") return false;
  if (key == "Name" || key == "Award") return "";
  return 0;
}

}  // namespace

// The reader passed to the server client must not run during construction: live_ and shipped_ are
// declared after server, so they do not exist yet at that point.
ExchangeActivityData::ExchangeActivityData()
    : server(*this, ActivityServerClient::Activity::Exchange,
             [this](std::string_view key) { return GetProperty(key).AsString(); }) {}

ExchangeActivityData& ExchangeActivityData::Instance() {
  Handle<ExchangeActivityData>& instance = Service<Kept>().instance;
  if (!instance) {
    SceneObject& object = Scene::Create("(Singleton)ExchangeActivityData");
    object.KeepAcrossScenes();
    instance = object.Add<ExchangeActivityData>();
    instance->InitData("ExchangeActivityData");
  }
  return *instance;
}

void ExchangeActivityData::InitData(std::string name) {
  DataFileName = std::move(name);
  live_ = shipped_ = ReadConfiguration(DataFileName);
  // On the first start the shipped values become the stored copy. Later the stored copy replaces
  // the live tree as a whole, so a changed shipped value has no effect on a key that the copy
  // already holds. A copy that does not parse to an object is ignored, and the shipped values stay
  // in use.
  if (!FileTool::IsFileExists(DataFileName)) return SaveData();
  if (Json copy = JsonTree::Read(DesCode::ReadFile(DataFileName).value_or("")); copy.IsObject())
    live_ = std::move(copy);
}

void ExchangeActivityData::SaveData() const {
  DesCode::WriteFile(DataFileName, JsonTree::Write(live_));
}

Json ExchangeActivityData::GetProperty(std::string_view key) {
  if (!live_.Has(key)) SetProperty(key, shipped_.Has(key) ? shipped_[key] : Json(""));
  return live_[key];
}

Json ExchangeActivityData::GetProperty(std::string_view itemKey, std::string_view key) {
  const Json& shipped = shipped_[itemKey];
  // Looks in the live item, then in the shipped one, then takes a default of the type that
  // GetItemList expects, such as false for IsGet or 0 for Price.
  if (!live_[itemKey].Has(key)) SetProperty(itemKey, key, shipped.Has(key) ? shipped[key] : DefaultOf(key));
  return live_[itemKey][key];
}

void ExchangeActivityData::SetProperty(std::string_view itemKey, std::string_view key, Json value) {
  if (!live_.Has(itemKey)) SetProperty(itemKey, Json::MakeObject());
  live_.Find(itemKey)->Set(key, std::move(value));
}

std::string ExchangeActivityData::GetTimeString() {
  return JsonTree::TextOf(GetProperty("DataTime"));
}

std::vector<ExchangeActivityData::DataStruct> ExchangeActivityData::GetItemList() {
  std::vector<DataStruct> items;
  for (int number = 1; number <= kItemCount; ++number) {
    const auto read = [&](std::string_view key) { return GetProperty(ItemKey(number), key); };
    items.push_back({.isTrueGift = BoolOf(read("IsTrueGift")),
                     .awardId = IntOf(read("AwardId")),
                     .name = JsonTree::TextOf(read("Name")),
                     .price = IntOf(read("Price")),
                     .rest = IntOf(read("Rest")),
                     .award = JsonTree::TextOf(read("Award")),
                     .isGet = BoolOf(read("IsGet"))});
  }
  return items;
}

// The entry is found through the award id, while GetItemList finds it by position. The two must
// agree: the entry Item2 needs the AwardId 2, or the flag lands on another prize.
void ExchangeActivityData::SetItemData(const DataStruct& item) {
  SetProperty(ItemKey(item.awardId), "IsGet", item.isGet);
}

// An index outside the list gives 0, so before any odds have arrived no real-world prize is
// offered and the egg chance is 0.
int ExchangeActivityData::GetServerProbability(int index) const {
  const std::vector<int>& odds = server.iArrServerProbability;
  return index >= 0 && index < std::ssize(odds) ? odds[index] : 0;
}

float ExchangeActivityData::GetProbability() const {
  return static_cast<float>(GetServerProbability(kEggChanceIndex)) / 100;
}

void ExchangeActivityData::SendAwardInfo(int awardId) {
  server.PostAwardInfo(awardId);
  server.PostUserInfo(awardId);
}

}  // namespace Marbeck::ScriptsUIScene
