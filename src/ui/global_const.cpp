/*
 * Works out the endless unlock level, the need for the start guide and the level count from the
 * current settings, profile and level table. Nothing is cached, so each call reflects their
 * present state.
 */
#include "ui/global_const.h"

#include <utility>

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "platform/core/log.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr int kEndlessUnlockLevel = 8;

}  // namespace

int GlobalConst::UnlockWujinLevel() {
  if (const PlatformSetting* setting = PlatformSetting::Instance()) {
    return setting->IsReviewEdition() ? 1 : kEndlessUnlockLevel;
  }
  // The exchange sets the flag and returns its old value, so only the first such call logs.
  if (!std::exchange(Instance().missingPlatformSettingWarned, true)) {
    Log::Warning("[GlobalConst] PlatformSetting is not ready. Using default endless unlock level.");
  }
  return kEndlessUnlockLevel;
}

bool GlobalConst::StartGameGuideEnabled() {
  PlayerData& profile = PlayerData::Instance();
  return profile.GetNewPlayerState() && profile.GetCurrentChallengeLevel() == 1;
}

int GlobalConst::MaxLevel() {
  return LevelData::Instance().GetDataRow();
}

}  // namespace Marbeck::ScriptsUI
