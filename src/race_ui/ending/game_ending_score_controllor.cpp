/*
 * Settles a finished race once and leads the player on to the next screen. Show picks the endless
 * or the level result; a won level also plays its star animation with the buttons locked, and may
 * open the gift box. Close, restart and next in level mode run as routines that first wait for a
 * possible full upgrade offer and then choose where to go. showLockTip, set when a win unlocks the
 * endless mode, takes precedence over the other destinations there.
 */
#include "race_ui/ending/game_ending_score_controllor.h"

#include <fmt/core.h>

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "data/tools/id_tool.h"
#include "lobby/heroes/one_key_to_full_level_controllor.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "race_ui/ending/level_result_panel.h"
#include "race_ui/restart.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/offers/pay_json_data.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/platform_setting.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UISceneModuleType;

// Covers both result layouts, so SetButtonEnable needn't know which one is showing.
constexpr const char* kButtons[] = {"RightContent/CloseButton", "RightContent/RestartButton", "RightContent/NextButton",
                                    "goClassicMode/RestartButton", "goClassicMode/CloseButton"};

bool IsDue(AutomaticGiftName gift) {
  return AutoGiftChecker::ForeseeAutoGiftCheck(gift);
}

// A hero lent for the race goes back as it is left, so there is nothing of the player's to upgrade.
bool IsFullUpgradeOffered() {
  PlayerData& profile = PlayerData::Instance();
  // The offer needs all of these: level mode, a lost race, a hero of the player's own, an active
  // offer, a model level no higher than the limit, and an edition that isn't for review.
  return profile.GetGameMode() == "Level" && !GameData::Instance()->IsWin && !profile.IsSelectedModelLent() &&
         PayJsonData::Instance().GetIsActivedState(PayType::OneKey2FullLV) &&
         IDTool::GetModelLevel(profile.GetSelectedModel()) <= AutoGiftChecker::MaxModelLevelOpenOneKeyToFull() &&
         !PlatformSetting::GetOrCreate().IsReviewEdition();
}

void GoToLobby(UISceneModuleType module) {
  LoadingPage::Instance()->LoadLobby(module);
}

}  // namespace

void GameEndingScoreControllor::Init() {
  RegisterInstance();
  // Silent clicks, because handlers such as CloseOnClick play their own sound, and only once the
  // buttons are enabled.
  OnSilentClick("RightContent/CloseButton", [this] { CloseOnClick(); });
  OnSilentClick("RightContent/RestartButton", [this] { LevelModeRestartOnClick(); });
  OnSilentClick("RightContent/NextButton", [this] { NextLevelOnClick(); });
  OnSilentClick("goClassicMode/CloseButton", [this] { CloseOnClick(); });
  OnSilentClick("goClassicMode/RestartButton", [this] { ClassicModeRestartOnClick(); });
}

void GameEndingScoreControllor::Show() {
  UIBoxBase::Show();
  // exchange sets the flag and returns its old value, so only the first Show settles the race; a
  // second would otherwise grant the rewards again.
  if (std::exchange(isSettled_, true)) return;
  PlayerData::Instance().IsWuJinGameMode() ? InitClassicMode() : InitLevelMode();
}

void GameEndingScoreControllor::InitClassicMode() const {
  const EndlessRewards rewards = SettleEndlessRun();
  SetShown("goClassicMode", true);
  SetText("textClassDistance", fmt::format("{} m", rewards.distance));
  SetText("ClassicCoins/Count", rewards.coins);
  SetText("ClassicJewels/Count", rewards.jewels);
  SetShown("goClassColorEgg", rewards.eggs > 0);
  SetText("goClassColorEgg/Count", fmt::format("x{}", rewards.eggs));
}

void GameEndingScoreControllor::InitLevelMode() {
  LevelResultPanel& panel = Part<LevelResultPanel>("goLevelMode");
  const GameData& race = *GameData::Instance();
  if (!race.IsWin) {
    SettleLostLevel();
    return panel.ShowLoss();
  }

  const int level = PlayerData::Instance().GetSelectedLevel();
  // Compared before SettleWonLevel runs, so the stars of this win are measured against the earlier
  // record. With 2 on record, 3 stars are new and 2 are not.
  const bool hasNewStar = race.StarCount > PlayerData::Instance().GetLevelStarState(level);
  const LevelRewards rewards = SettleWonLevel();
  showLockTip = rewards.unlocksEndless;
  panel.ShowWin(rewards);
  StartRoutine(Celebrate(hasNewStar || LevelData::Instance().GetPassGameGiftState(level)));
}

Routine GameEndingScoreControllor::Celebrate(bool hasGifts) {
  // Keeps the player from leaving during the animation. Each path that follows has to enable the
  // buttons again, or the box stays locked.
  SetButtonEnable(false);
  co_await Part<LevelResultPanel>("goLevelMode").ShowLevelModeAni(GameData::Instance()->StarCount);
  // The gift box hands the buttons back when it closes.
  hasGifts ? ShowModule(GamePassedGfit) : SetButtonEnable(true);
}

void GameEndingScoreControllor::SetButtonEnable(bool enable) {
  // The flag guards the handlers themselves, while the two settings below block the back key and
  // the touches.
  isButtonEnable = enable;
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = enable;
  for (const char* button : kButtons) SetTouchable(button, enable);
}

void GameEndingScoreControllor::Back() {
  // Leaves directly for the main interface, without the upgrade offer that CloseOnClick waits for.
  if (!isButtonEnable) return;
  PlaySound(SoundName::CloseBtClick);
  GoToLobby(MainInterface);
}

void GameEndingScoreControllor::CloseOnClick() {
  if (!isButtonEnable) return;
  PlaySound(SoundName::CloseBtClick);
  SetShown("goLevelMode", false);
  StartRoutine(IEClose());
}

void GameEndingScoreControllor::LevelModeRestartOnClick() {
  if (!isButtonEnable) return;
  PlaySound(SoundName::ButtonClick);
  StartRoutine(IERestart());
}

void GameEndingScoreControllor::NextLevelOnClick() {
  if (isButtonEnable) StartRoutine(IENextLevel());
}

void GameEndingScoreControllor::ClassicModeRestartOnClick() const {
  // Restarts at once: the endless mode goes through neither the upgrade offer nor
  // RestartForStamina.
  if (isButtonEnable) GameController::Instance()->RestartGame();
}

Routine GameEndingScoreControllor::CheckAutoGift() {
  if (!IsFullUpgradeOffered()) co_return;
  OneKeyToFullLevelControllor& offer = *OneKeyToFullLevelControllor::Instance();
  // Cleared before the box opens, since a true value left from an earlier showing would end the
  // wait below at once.
  offer.bOneKeyToFullLevelBoxIsHidden = false;
  offer.InitData(PlayerData::Instance().GetSelectedModel());
  ShowModule(OneKeyToFullLevel);
  co_await WaitUntil([&offer] { return offer.bOneKeyToFullLevelBoxIsHidden; });
}

Routine GameEndingScoreControllor::IEClose() {
  co_await CheckAutoGift();
  GoToLobby(showLockTip ? LockTip : MainInterface);
}

Routine GameEndingScoreControllor::IERestart() {
  co_await CheckAutoGift();
  // Two things come before a new race: the tip about the unlocked mode, then a due HuiKuiBigGift,
  // which sends the player to the main interface.
  if (showLockTip) {
    GoToLobby(LockTip);
  } else if (IsDue(AutomaticGiftName::HuiKuiBigGift)) {
    GoToLobby(MainInterface);
  } else {
    RestartCall();
  }
}

Routine GameEndingScoreControllor::IENextLevel() {
  co_await CheckAutoGift();
  GoToLobby(ModuleAfterNext());
}

/// A gift that is due opens only on its own screen, so that screen comes before the next level's box.
UISceneModuleType GameEndingScoreControllor::ModuleAfterNext() const {
  if (showLockTip) return LockTip;
  // The order decides when several gifts are due: HuiKuiBigGift with DoubleCoin gives
  // MainInterface, DoubleCoin alone gives LevelSelect, and none gives LevelInfo.
  if (IsDue(AutomaticGiftName::HuiKuiBigGift)) return MainInterface;
  return IsDue(AutomaticGiftName::DoubleCoin) || IsDue(AutomaticGiftName::NewPlayerGift) ? LevelSelect : LevelInfo;
}

void GameEndingScoreControllor::RestartCall() {
  // Passes itself to the gift box as a callback, so that the restart can be tried again from
  // there.
  if (!RestartForStamina()) GiftPackageControllor::Instance()->Show(PayType::PowerGift, RestartCall);
}

}  // namespace Marbeck::ScriptsUI
