// The input is tried twice: as the bytes of the save file, and as the text inside a sound cipher.
#include "data/profile/player_data.h"
#include "data/tools/des_code.h"
#include "platform/storage/data_folder.h"
#include "tools/fuzz/stand_ins.h"
#include "tools/fuzz/targets.h"

namespace Marbeck::Fuzz {
namespace {

constexpr std::string_view kFile = ProfileStore::DefaultDataFileName;

/// At least one accessor of each way to read and to change a stored value.
void Use(PlayerData& player) {
  for (const auto& item : EnumMembers<ItemType>()) player.GetItemNum(item.value);
  const int level = player.GetCurrentChallengeLevel();
  player.AddItemNum(ItemType::Coin, player.GetWuJinHighestScroe());
  player.UpdateModelState(player.GetSelectedModel());
  player.SetLevelStarState(level, player.GetLevelStarState(level));
  player.SetLevelMissionState(level, {player.GetLevelMissionState(level, 1)});
  player.SetLevelPlayCount();
  player.SetYizeGiftGetedState(level, player.GetPassGameGiftGetedState(level));
  player.SetAchievementState(1, player.GetDailyMissionState(1));
  player.SetClearanceRedState(1, player.GetManJiPercent(1));
  player.SetStrengthRecoverLT(player.GetStrengthRecoverLT());
  player.SetHuaFeiAmount(player.GetHuaFeiAmount());
  player.SetCommonGiftType(player.GetCommonGiftType());
  player.SetPhoneNumber(player.GetPhoneNumber());
  player.EnsureMusicEnabledForPlayback("");
  player.SaveData();
}

void LoadUseAndReload(PlayerData& player) {
  player.InitData(kFile);
  Use(player);
  // Taken after Use has saved, so the second InitData has to bring back this same state from the
  // file alone.
  const std::string saved = player.ExportJson();
  Require(Json::Parse(saved).has_value(), "the profile can be uploaded as JSON");
  player.InitData(kFile);
  Require(player.ExportJson() == saved, "what was saved is what is loaded");
}

void Run(std::string_view input) {
  // Gives each input a data folder of its own.
  const BareRuntime runtime;
  PlayerData& player = PlayerData::Instance();
  DataFolder::Replace(kFile, input);
  LoadUseAndReload(player);
  // Overwrites what the first pass saved. This time the input is encrypted on the way, so changed
  // text gets past the cipher to the parser.
  DesCode::WriteFile(kFile, input);
  LoadUseAndReload(player);
}

std::vector<std::string> Seeds() {
  // SampleProfile starts a runtime of its own, which has ended before the one below begins.
  const std::string profile = SampleProfile().Dump();
  const BareRuntime runtime;
  return {profile, DesCode::EncryptDES(profile, DesCode::PassWord()).value(),
          R"({"PhoneNumber":"\u00e9\ud83c\udfc1\n","HuaFeiAmount":-1.5e3,"Item":{"Coin":[1,null]}})"};
}

}  // namespace

// With a boldness of 2, one mutation in three changes bytes and the others change JSON values.
const Target kSaveFile{.name = "save_file", .seeds = Seeds, .run = Run, .boldness = 2};

}  // namespace Marbeck::Fuzz
