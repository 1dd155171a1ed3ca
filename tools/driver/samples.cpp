/*
 * Brings the live game into a chosen state by writing its profile and singletons directly, then
 * opening a box or loading a page. Each change to the profile takes one path: the profile is
 * exported as JSON, merged with the changes, imported and saved. Boxes open in whatever scene is
 * current, and a controller that needs data gets it before its module is shown. The short cut to
 * the lobby patches the profile before it loads the page, and marks the tutorial as done before it
 * applies the caller's changes.
 */
#include "tools/driver/samples.h"

#include "activities/rewards/prize_boxes.h"
#include "activities/sign_in/sign_in_reward_controllor.h"
#include "data/profile/player_data.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/one_key_to_full_level_controllor.h"
#include "lobby/heroes/zerandor_zhaohuan_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "online/commerce/velmora_product_catalog.h"
#include "platform/core/enum_names.h"
#include "platform/core/json.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "race_ui/ending/hint_in_game_controllor.h"
#include "race_ui/offers/game_passed_gfit_controllor.h"
#include "shop/diamonds/shop_second_sure_controllor.h"
#include "shop/gifts/gift_package_controllor.h"
#include "tools/driver/driver.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

using enum UISceneModuleType;

// Goes deeper only where both sides hold an object; anything else, lists included, is replaced
// whole. {"Item":{"Coin":1,"Jewel":2}} merged with {"Item":{"Coin":5}} gives Coin 5 and keeps
// Jewel 2, while a list [1,2] merged with [3] becomes [3]. No key can be removed this way.
void Merge(Json& target, const Json& changes) {
  for (const auto& [key, value] : changes.Members()) {
    if (Json* inner = target.Find(key); inner && inner->IsObject() && value.IsObject()) {
      Merge(*inner, value);
    } else {
      target.Set(key, value);
    }
  }
}

void WinWithThreeStars() {
  CarManager::Instance()->SetFinalRank();
  GameData::Instance()->IsWin = true;
  GameData::Instance()->StarCount = 3;
}

/// Star rewards in a race; the lobby has none, so there it is the first level's bag, where one is for sale.
void PreparePassedGift() {
  if (GlobalConst::InRace()) {
    WinWithThreeStars();
    return GamePassedGfitControllor::Instance()->SaveData();
  }
  PlayerData::Instance().SetSelectedLevel(1);
  PlatformSetting::GetOrCreate().isATypeBag = true;
}

}  // namespace

bool ShowSample(UISceneModuleType module) {
  const BoxManager* manager = BoxManager::Current();
  // Has to come before the switch, whose cases pause the race, set its result or select a level.
  // Without a box nothing of that happens.
  if (!manager || !manager->BoxOf(module)) return false;
  switch (module) {
    case GiftPackage:
      GiftPackageControllor::Instance()->Show(PayType::PowerGift);
      break;
    case ShopSecondSure:
      ShopSecondSureControllor::Instance()->InitData(*VelmoraProductCatalog::TryGetProduct(PayType::JewelGift), "");
      ShowModule(module);
      break;
    case ZerandorZhaohuan:
      ZerandorZhaohuanControllor::Instance()->InitData(200);
      ShowModule(module);
      break;
    case OneKeyToFullLevel:
      OneKeyToFullLevelControllor::Instance()->InitData(PlayerData::Instance().GetSelectedModel());
      ShowModule(module);
      break;
    case LevelInfo:
      LevelInfoControllor::Open(PlayerData::Instance().GetCurrentChallengeLevel());
      break;
    case UIGuide:
      UIGuideControllor::Instance()->Show(GlobalConst::InRace() ? UIGuideType::GamePlayerUILeftGuide
                                                                : UIGuideType::MainInterfaceStartGameGuide);
      break;
    case HintInGame:
      HintInGameControllor::Instance()->InitData(HintInGameControllor::HintType::Win, {});
      ShowModule(module);
      break;
    case GameReborn:
    case LevelGift:
    case ProtectShield:
      // These boxes interrupt a race, so it is paused before they cover it.
      GameController::Instance()->PauseGame();
      ShowModule(module);
      break;
    case GameEndingScore:
      // ShowEndGame takes the place of ShowModule here, so the result must be set before the call.
      WinWithThreeStars();
      GameController::Instance()->ShowEndGame();
      break;
    case GamePassedGfit:
      PreparePassedGift();
      ShowModule(module);
      break;
    case SignInReward:
      SignInRewardControllor::Instance()->InitData(7, "Sample");
      ShowModule(module);
      break;
    case TurnplateAward:
      TurnplateAwardControllor::Instance()->InitData(4, {});
      ShowModule(module);
      break;
    case AwardItemBox:
      AwardItemBoxControllor::Instance()->InitData(10, 3);
      ShowModule(module);
      break;
    case DailyMissionReward:
      DailyMissionRewardControllor::Instance()->InitData("jewel_1", 20);
      ShowModule(module);
      break;
    default:
      ShowModule(module);
  }
  return true;
}

bool PatchProfile(const Json& changes) {
  PlayerData& player = PlayerData::Instance();
  Json profile = Json::Parse(player.ExportJson()).value();
  Merge(profile, changes);
  // A rejected import returns before SaveData, so the merged profile isn't written out.
  if (!player.ImportJson(profile.Dump())) return false;
  player.SaveData();
  return true;
}

bool SkipToLobby(Driver& driver, const Json& changes) {
  if (driver.IsLoading() || CurrentModule() == AccountLogin) return false;
  // Comes before the caller's changes so that they have the last word: with {"IsNewPlayer": true}
  // in `changes`, the player is new again when the lobby loads.
  SkipTutorial();
  if (!PatchProfile(changes)) return false;
  LoadingPage::Instance()->LoadLobby();
  return driver.ReturnToLobby();
}

void StartSampleRace(int level) {
  PlayerData& player = PlayerData::Instance();
  player.SetGameMode(level == 0 ? GameMode::WuJin : GameMode::Level);
  // Level 0 only switches the mode and keeps the level selected before. With 5, the mode is Level
  // and level 5 is selected.
  if (level != 0) player.SetSelectedLevel(level);
  LoadingPage::Instance()->LoadRace();
}

void SkipTutorial() {
  Json steps;
  // Takes the names from the enum, so a step added there is covered without a change here. False
  // is what a finished step holds.
  for (const auto& step : EnumMembers<UIGuideType>()) steps.Set(step.name, false);
  PatchProfile(Json::MakeObject({{"UIGuide", steps},
                                 {"IsNewPlayer", false},
                                 {"IsUIGuideEnd", true},
                                 {"ShowRebornGuide", false},
                                 {"ShowUpgradeGuide", false}}));
}

}  // namespace Marbeck
