/*
 * Changes the stored profile and tells the rest of the game about it. The item and hero setters
 * write a value before its event goes out, so that a listener reading the profile back finds the
 * new state. Opening, switching and importing replace the whole profile and then put the player's
 * own hero back in place of a lent one. Achievements, the shop, the account and the edition are
 * reached through services, which the calls that use them need in place.
 */
#include "data/profile/player_data.h"

#include <algorithm>

#include "data/profile/profile_observer.h"
#include "data/tools/id_tool.h"
#include "platform/core/log.h"
#include "platform/text/json_tree.h"

namespace Marbeck::ScriptsData {
namespace {

// The Telvoss edition tops a currency up whenever it runs low.
constexpr int kTopUpThreshold = 9999;
constexpr int kTopUpCount = 9999999;

// At or below this, music counts as silent: 0.005 is repaired, 0.02 is left alone.
constexpr float kSilentVolume = 0.01f;

bool IsCurrency(ItemType type) {
  return type == ItemType::Coin || type == ItemType::Jewel;
}

// Judges the count about to be stored: in that edition a drop from 10050 to 9950 coins stores
// 9999999, while exactly 10000 stays as it is.
bool NeedsTopUp(ItemType type, int count) {
  return IsCurrency(type) && count <= kTopUpThreshold &&
         Service<ProfileHost>().Edition() == PayVersionItemType::Telvoss;
}

void Report(AchievementType type, int amount) {
  Service<ProfileAchievements>().Check(type, amount);
}

}  // namespace

PlayerData::PlayerData() {
  const std::string account = Service<ProfileAccount>().Account();
  InitData(GetDataFileNameForAccount(account), account);
  // No race runs on a profile that has just been opened.
  SelectOwnModelAgain();
}

bool PlayerData::ImportJson(std::string_view json) {
  // Both refusals come before anything is touched, so a failed import leaves the open profile as
  // it was.
  if (json.empty()) return false;
  Json imported = JsonTree::Read(json);
  if (!imported.IsObject()) {
    Log::Warning("[VelmoraUserData] Server data is not a JSON object.");
    return false;
  }
  Adopt(std::move(imported));
  // The copy may have been made while a hero was lent. This runs before the save, so that the file
  // gets the player's own selection.
  SelectOwnModelAgain();
  SaveLocalDataOnly();
  // First, so that the stamina timer doesn't take the new count for stamina just spent.
  ProfileReplacedEvent.Raise();
  for (const ItemType type : {ItemType::Strength, ItemType::Coin, ItemType::Jewel}) {
    // These three types have an event, so the pointer is not null here; a type added to the loop
    // needs one too.
    ChangeEventOf(type)->Raise(GetItemNum(type));
  }
  return true;
}

void PlayerData::SwitchToAccount(std::string_view account) {
  if (IsOpenFor(account)) return;
  const std::string fileName = GetDataFileNameForAccount(account);
  // Must come before InitData, while the profile in memory is still the old account's.
  SaveLocalDataOnly();
  InitData(fileName, account);
  SelectOwnModelAgain();
  Log::Info("[VelmoraAuth] PlayerData switched. file={}", fileName);
  ProfileReplacedEvent.Raise();
}

void PlayerData::SwitchToCurrentAuthAccount() {
  SwitchToAccount(Service<ProfileAccount>().Account());
}

void PlayerData::ClearPlayerDataChangeEvent() {
  for (auto* event : {&UpdateModelChangeEvent, &SpeedUpChangeEvent, &FlyBombChangeEvent, &ShieldChangeEvent,
                      &CoinChangeEvent, &JewelChangeEvent, &StrengthChangeEvent}) {
    event->Clear();
  }
}

int PlayerData::GetItemNum(ItemType type) {
  // The member's name is the storage key, so renaming one in ItemType loses the counts stored
  // under the old name.
  const std::string_view name = EnumName(type);
  return name.empty() ? 0 : ReadInt({"Item", name});
}

void PlayerData::SetItemNum(ItemType type, int count) {
  const std::string_view name = EnumName(type);
  if (name.empty()) return Log::Error("Error Type : {}", static_cast<int>(type));

  // Every display hears the count that is kept, topped up or not.
  const int kept = NeedsTopUp(type, count) ? kTopUpCount : count;
  Write({"Item", name}, kept);
  if (const auto* event = ChangeEventOf(type)) event->Raise(kept);
  // These counts change often, so they are saved without the immediate upload that the other items
  // get.
  const bool changesOften = IsCurrency(type) || type == ItemType::Strength;
  PersistDataChange(!changesOften);
}

void PlayerData::AddItemNum(ItemType type, int count) {
  // Adds in 64 bits: 2147483600 plus 100 would overflow an int, and is stored as 2147483647.
  SetItemNum(type, SaturateToInt(std::int64_t{GetItemNum(type)} + count));
  // Reports the amount added, not the change in the stored count, which a top-up can make far
  // larger.
  if (type == ItemType::Coin) Report(AchievementType::CollectCoin_Total, count);
  if (type == ItemType::Jewel) Report(AchievementType::CollectJewel_Total, count);
}

void PlayerData::ReduceItemNum(ItemType type, int count) {
  SetItemNum(type, SaturateToInt(std::int64_t{GetItemNum(type)} - count));
}

ItemType PlayerData::ItemNamed(std::string_view name) {
  const auto type = ConvertTool::StringToEnum<ItemType>(name);
  if (!type) Log::Error("[PlayerData] '{}' is not an item type.", name);
  return type.value_or(ItemType{});
}

// Null for a type without an event; SetItemNum then stores the count and raises nothing.
PlayerDataChangeHandler<int>* PlayerData::ChangeEventOf(ItemType type) {
  switch (type) {
    case ItemType::Coin:
      return &CoinChangeEvent;
    case ItemType::Jewel:
      return &JewelChangeEvent;
    case ItemType::Strength:
      return &StrengthChangeEvent;
    case ItemType::FlyBomb:
      return &FlyBombChangeEvent;
    case ItemType::ProtectShield:
      return &ShieldChangeEvent;
    case ItemType::SpeedUp:
      return &SpeedUpChangeEvent;
    case ItemType::Magnet:
      return &MagnetChangeEvent;
    case ItemType::ColorEgg:
      return &EggChangeEvent;
    default:
      return nullptr;
  }
}

void PlayerData::SetSelectedModel(int modelId) {
  Write("SelectedModel", modelId);
  SelectedModelChangeEvent.Raise(modelId);
  PersistDataChange(true);
}

void PlayerData::GiveBackLentModel() {
  if (!SelectOwnModelAgain()) return;
  SelectedModelChangeEvent.Raise(GetSelectedModel());
  PersistDataChange(true);
}

bool PlayerData::SelectOwnModelAgain() {
  const int own = GetOwnModelWhileLent();
  if (own == 0) return false;
  // Zero means that nothing is lent, so a second call returns false and changes nothing.
  SetOwnModelWhileLent(0);
  SetSelectModelIsTestDrive(false);
  Write("SelectedModel", OwnedModelOfType(own));
  return true;
}

// A hero bought or upgraded during the race replaced the remembered one in the owned list.
int PlayerData::OwnedModelOfType(int modelId) {
  const auto owned = GetModelState();
  const auto same = std::ranges::find(owned, IDTool::GetModelType(modelId), IDTool::GetModelType);
  return same != owned.end() ? *same : modelId;
}

void PlayerData::SetModelState(const std::vector<int>& modelIds) {
  WriteList("ModelState", modelIds);
  if (!modelIds.empty()) Report(AchievementType::Role_Count_Total, static_cast<int>(modelIds.size()));
  PersistDataChange(true);
}

void PlayerData::UpdateModelState(int modelId) {
  auto owned = GetModelState();
  // Compares types, not ids, so a hero's level 3 id replaces its level 2 id instead of standing
  // beside it.
  if (const auto same = std::ranges::find(owned, IDTool::GetModelType(modelId), IDTool::GetModelType);
      same != owned.end()) {
    *same = modelId;
  } else {
    owned.push_back(modelId);
  }
  SetModelState(owned);
  UpdateModelChangeEvent.Raise(modelId);
  Report(AchievementType::AnyRole_Level, IDTool::GetModelLevel(modelId));
}

void PlayerData::SetGameMode(std::string_view mode) {
  if (ParseEnum<GameMode>(mode)) WriteText("GameMode", mode);
}

void PlayerData::AddFreeRebornTimes() {
  SetFreeRebornTimes(SaturateToInt(std::int64_t{GetFreeRebornTimes()} + 1));
}

void PlayerData::SetMusicState(bool state) {
  Write("MusicState", state);
  SaveData();
}

void PlayerData::SetMusicVolume(float volume) {
  Write("MusicVolume", Clamp01(volume));
  SaveData();
}

bool PlayerData::EnsureMusicEnabledForPlayback(std::string_view musicName) {
  const bool wasEnabled = GetMusicState();
  const float wasVolume = GetMusicVolume();
  const bool wasSilent = wasVolume <= kSilentVolume;
  if (wasEnabled && !wasSilent) return false;

  Write("MusicState", true);
  // Music that was merely switched off keeps its volume: off at 0.5 comes back at 0.5, on at 0.005
  // comes back at 1.
  if (wasSilent) Write("MusicVolume", 1.0f);
  Log::Warning("[VelmoraAudio] Repaired music settings before playback. music={} wasEnabled={} wasVolume={}", musicName,
               FormatBool(wasEnabled), FormatFloat(wasVolume));
  PersistDataChange(true);
  return true;
}

void PlayerData::SetForeverDoubleCoin(int value) {
  Write("ForeverDoubleCoin", value);
  Service<ProfileShop>().RefreshDoubleCoinShow();
}

void PlayerData::SetHuiKuiBigGiftState(int giftId) {
  WriteList("HuiKuiBigGiftState", ConvertTool::AnyTypeArrayAddItem(GetHuiKuiBigGiftState(), giftId));
}

bool PlayerData::CheckHasGetedHuiKuiBigGiftState(int giftId) {
  return std::ranges::count(GetHuiKuiBigGiftState(), giftId) > 0;
}

PayType PlayerData::GetCommonGiftType() {
  return Read<PayType>({"CommonGift", "GiftType"},
                       [](const Json& value) { return ConvertTool::StringToEnum<PayType>(value.AsString()); });
}

}  // namespace Marbeck::ScriptsData
