/*
 * Prepares and starts a story race from a box that lies over the level map. Open fills the box
 * through InitData and then shows it; the level kept there later decides the missions, the test
 * drive and the level written to the profile. The hero on show decides whether the start or the
 * buy button is visible. Starting charges one stamina, stores the level, mode and driver in the
 * profile, and plays an animation whose end loads the race. Without stamina a gift is offered
 * instead, and OnLateFrame puts the box back together afterwards. Show puts away the map's gift
 * buttons and Hide gives them back.
 */
#include "lobby/levels/level_info_controllor.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/manager_game.h"
#include "data/profile/player_data.h"
#include "data/tables/game_level_data.h"
#include "data/tables/level_data.h"
#include "data/tools/id_tool.h"
#include "lobby/guide/lobby_lessons.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/hero_purchase.h"
#include "lobby/levels/level_select_controllor.h"
#include "lobby/levels/task_item.h"
#include "platform/core/tween.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "shop/gifts/gift_chain.h"
#include "shop/gifts/gift_package_controllor.h"
#include "ui/audio/audio_manger.h"
#include "ui/boxes/side_panels.h"
#include "ui/global_const.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/box_manager.h"
#include "ui/navigation/event_layer_controller.h"
#include "ui/navigation/translucent_ui_mask_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/public_scene_object.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using Module = UISceneModuleType;
using namespace LobbyLessons;

constexpr int kMissionRows = 3;
constexpr const char* kGiftCheck = "DelayCheckGiftBag";

// Model types count from 1 and the entries of modelAllStateIds from 0, hence the minus one.
constexpr int kLentHeroIndex = IDTool::GetModelType(kLentHeroId) - 1;
constexpr int kFailuresBeforeTestDrive = 3;
constexpr int kFirstTestDriveLevel = 3;
constexpr int kLastTestDriveLevel = 10;

constexpr Vec3 kIconFlightStart{-552, 355, 0};
constexpr float kIconFlightSeconds = 1.5f;

bool IsAtGuidedLevel() {
  const int level = PlayerData::Instance().GetCurrentChallengeLevel();
  return level == kStartLevel || level == kLentHeroLevel;
}

/// Whether the player keeps failing the selected level, and is lent a better hero for it.
bool IsTestDriveDue(int level) {
  // All four conditions must hold: level 5 with 3 failures and a play count of 5 qualifies, while
  // a play count of 6 does not, nor does level 11.
  PlayerData& profile = PlayerData::Instance();
  return profile.GetEachLevelFailCount() >= kFailuresBeforeTestDrive && level >= kFirstTestDriveLevel &&
         level <= kLastTestDriveLevel && profile.GetLevePlayCount() <= level;
}

// Runs when the icon's flight ends, so the race does not load before the animation is over.
void LoadScene() {
  LoadingPage::Instance()->LoadRace();
}

// Copies the profile's play count to ManagerGame and to the preferences, so the three agree when
// the race begins.
void StorePlayCount() {
  const int plays = PlayerData::Instance().GetLevePlayCount();
  ManagerGame::Instance()->intPlayer = plays;
  Service<Preferences>().SetInt("intPlayer", plays);
  Service<Preferences>().Save();
}

}  // namespace

// The data goes in before the box is shown, because Show does not fill in the level's texts or
// missions itself. Without a registered box the call does nothing.
void LevelInfoControllor::Open(int level) {
  LevelInfoControllor* box = Instance();
  if (!box) return;
  box->InitData(level);
  ShowModule(Module::LevelInfo);
}

void LevelInfoControllor::Init() {
  RegisterInstance();
  HeroCarouselBox::Init();
  Get<SidePanels>()->Park();
  // Silent, because StartOnClick plays the click sound itself; the back button is silent too, as
  // Back passes the sound to Close.
  OnSilentClick("StartButton", [this] { StartOnClick(); });
  OnClick("BuyButton", [this] { ZaohuanEvent(); });
  OnSilentClick("BackButton", [this] { BackOnClick(); });
}

void LevelInfoControllor::InitData(int level) {
  levelId = level;
  SetText("LevelText", fmt::format("Race {}", level));
  SetText("RaceName", GameLevelData::Instance().GetProperty("Note", level));
  SetIcon("Landmark", "map_landmark_" + GameLevelData::Instance().GetSceneType(level));
  ShowMissions();
}

void LevelInfoControllor::ShowMissions() const {
  const std::vector<int> ids = LevelData::Instance().GetMissionIdList(levelId);
  const std::vector<int> numbers = LevelData::Instance().GetMissionNumList(levelId);
  const MissionData& missions = MissionData::Instance();
  for (int row = 0; row < kMissionRows; ++row) {
    const auto& task = Part<TaskItem>(fmt::format("TaskItem{}", row));
    // A row needs an entry in both lists, which keeps the indexing below in range: with 2 ids and
    // 3 numbers, row 2 stays hidden.
    task.Object().SetActive(row < std::ssize(ids) && row < std::ssize(numbers));
    if (!task.Object().ActiveSelf()) continue;

    // A timed mission takes its number from the level's use time instead of the mission list.
    const bool isTimed = missions.GetMissionType(ids[row]) == MissionType::LimitTime;
    const int number = isTimed ? GameLevelData::Instance().GetUseTime(levelId) : numbers[row];
    // Every capital N in the description is replaced, so with 60 a text like "Win in N s" reads
    // "Win in 60 s". A description cannot use that letter for anything else.
    task.SetContentText(ReplaceAll(missions.GetDesc(ids[row]), "N", std::to_string(number)));
    task.SetGetImage(PlayerData::Instance().GetLevelMissionState(levelId, ids[row]));
  }
}

// The base call must come first, because the lent hero's id is written over the entry it filled.
// That makes the hero look owned and brings up the start button. The bound check covers a carousel
// too short to hold that hero.
void LevelInfoControllor::RefreshModelStateDataFromPlayerData() {
  HeroCarouselBox::RefreshModelStateDataFromPlayerData();
  if (IsLentHeroDue() && kLentHeroIndex < modelCount()) modelAllStateIds[kLentHeroIndex] = kLentHeroId;
}

void LevelInfoControllor::Show() {
  RefreshModelStateDataFromPlayerData();
  HideMapGifts();
  // Undoes the hiding done by an earlier StartOnClick.
  SetHeroShown(true);
  Service<LobbyView>().HideHeroes();
  Service<CurrencyBar>().ChangeLayer();
  UIBoxBase::Show();
  // Must run before ShowCurrentHero, since it may set modelIndex back to 0.
  ShowGuideIfDue();
  BringPanelsIn();
  ShowCurrentHero();
}

void LevelInfoControllor::HideMapGifts() {
  const LevelSelectControllor* map = LevelSelectControllor::Instance();
  // A handle already held means the buttons are already hidden. Recording their state again would
  // store "hidden" as the state to restore, and they would stay away for good.
  if (!map || levelSelectGiftButtons) return;
  levelSelectGiftButtons = map->GiftButtons();
  levelSelectGiftButtonsWereActive = levelSelectGiftButtons->ActiveSelf();
  levelSelectGiftButtons->SetActive(false);
}

void LevelInfoControllor::RestoreMapGifts() {
  if (levelSelectGiftButtons) levelSelectGiftButtons->SetActive(levelSelectGiftButtonsWereActive);
  // Clearing the handle lets the next Show record the state afresh.
  levelSelectGiftButtons = nullptr;
}

void LevelInfoControllor::ShowGuideIfDue() {
  PlayerData& profile = PlayerData::Instance();
  if (!profile.GetUIGuideState(UIGuideType::LevelInfoGuide) || !IsAtGuidedLevel()) return;

  // The step starts the race with the shown hero, who after a test drive is not the player's.
  if (!IsShownOwned()) modelIndex = 0;
  if (profile.GetCurrentChallengeLevel() == kStartLevel) {
    return UIGuideControllor::Instance()->Show(UIGuideType::LevelInfoGuide);
  }
  // Only the lent hero's level gets this far, as IsAtGuidedLevel lets no third level through.
  ShowWithBubble(UIGuideType::LevelInfoGuide);
  TranslucentUIMaskManager::Instance()->SetLayer(LayerIndex(NamedLayer::SecondDialog));
}

void LevelInfoControllor::BringPanelsIn() {
  const bool isFirstLevel = PlayerData::Instance().GetCurrentChallengeLevel() == 1;
  // The first level and the guided levels get their panels at once, whatever the quality setting,
  // so a guide step does not begin over moving panels.
  const bool slides = QualitySetting::IsHighQuality() && !isFirstLevel && !IsAtGuidedLevel();
  slides ? Get<SidePanels>()->SlideIn() : Get<SidePanels>()->JumpIn();
  // The gift check waits PlayTime when the panels slide and has no delay when they jump. Guided
  // levels schedule none. The key lets StartOnClick and Hide cancel it.
  if (!IsAtGuidedLevel()) CallAfter(slides ? GlobalConst::PlayTime : 0, GiftChain::DelayCheckGiftBag, kGiftCheck);
}

// Start and buy exclude each other, and the price is filled in only for a hero the player does not
// own.
void LevelInfoControllor::SetButtonData() {
  SetUpgradeCount();
  SetShown("StartButton", IsShownOwned());
  SetShown("BuyButton", !IsShownOwned());
  if (!IsShownOwned()) ShowPrice(HeroPrice::OfNextLevel(ShownId()), "Buy");
}

void LevelInfoControllor::SetHeroShown(bool isShown) {
  modelListContainer->SetActive(isShown);
  SetShown("LeftContent", isShown);
}

// Starting without stamina hid the hero and the left panel for the stamina gift; once the gift has gone, bought or
// not, the level box is whole again, so that the player can start at once.
void LevelInfoControllor::OnLateFrame() {
  // While the gift is open another module is current, so the flag waits. If no gift box is
  // registered, the module stays LevelInfo and the hero returns on the next late frame.
  if (!isOfferingStamina_ || CurrentModule() != Module::LevelInfo) return;
  isOfferingStamina_ = false;
  SetHeroShown(true);
}

void LevelInfoControllor::ZaohuanEvent() {
  BuyNextLevel(this, {.modelId = ShownId(), .subject = "Call Role", .detailPrefix = "LEVEL_ROLE_"});
}

void LevelInfoControllor::StartOnClick() {
  // Keeps a waiting gift check from opening over the start animation or the stamina gift.
  CancelCalls(kGiftCheck);
  SetHeroShown(false);
  PlaySound(SoundName::ButtonClick);
  PlayerData& profile = PlayerData::Instance();
  // Set anew on each click, so one stamina is enough and an old offer leaves no trace.
  isOfferingStamina_ = profile.GetItemNum(ItemType::Strength) < 1;
  if (isOfferingStamina_) {
    if (auto* gifts = GiftPackageControllor::Instance()) gifts->Show(PayType::PowerGift);
    return;
  }
  // Reached only with at least one stamina, so the count does not fall below zero here. Level,
  // mode and driver are stored before LeaveForRace begins the way to the race.
  profile.ReduceItemNum(ItemType::Strength, 1);
  profile.SetSelectedLevel(levelId);
  profile.SetGameMode(GameMode::Level);
  ChooseDriver();
  LeaveForRace();
  StorePlayCount();
}

void LevelInfoControllor::ChooseDriver() {
  PlayerData& profile = PlayerData::Instance();
  const bool isTestDrive = IsTestDriveDue(levelId) && kLentHeroIndex < modelCount();
  const int driver = isTestDrive ? kLentHeroId : ShownId();
  // The tutorial shows its lent hero as if owned, so only the profile tells. A test drive lends its hero even to a
  // player who owns it, whose own hero is then the one shown.
  const std::vector<int> owned = profile.GetModelState();
  const auto isOwned = [&owned](int modelId) { return std::ranges::find(owned, modelId) != owned.end(); };
  int own = 0;
  // Stays 0 when the driver is the player's own. Otherwise it keeps the shown hero if owned, or
  // else the profile's selected one, which must be read before SetSelectedModel below replaces it.
  if (isTestDrive || !isOwned(driver)) own = isOwned(ShownId()) ? ShownId() : profile.GetSelectedModel();
  profile.SetOwnModelWhileLent(own);
  profile.SetSelectModelIsTestDrive(isTestDrive);
  profile.SetSelectedModel(driver);
}

void LevelInfoControllor::LeaveForRace() {
  SceneObject& icon = Part("IconImageTran");
  icon.SetActive(true);
  // From() makes the given value the start of the tween, so the icon ends at the scale and place
  // it has in the layout.
  Tweens::Scale(icon, kOne, kIconFlightSeconds).From().SetEase(Ease::Linear);
  Tweens::LocalMove(icon, kIconFlightStart, kIconFlightSeconds).From().SetEase(Ease::OutCubic).OnComplete(LoadScene);
  // Shuts out input during the 1.5 seconds of flight. A second start would charge stamina again,
  // and the back key would close a box whose race is already on its way.
  SetShown("EventMask", true);
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = false;
  EventLayerController::Instance()->SetEventLayer(EventLayer::Nothing);
}

void LevelInfoControllor::BackOnClick() {
  // Only the button sets this; a direct call to Back keeps the value already there.
  preBoxType = Module::LevelSelect;
  Back();
}

void LevelInfoControllor::Back() {
  Close(SoundName::ButtonClick);
}

void LevelInfoControllor::Hide() {
  // A gift check still waiting would otherwise run after the box has closed.
  CancelCalls(kGiftCheck);
  RestoreMapGifts();
  Service<LobbyView>().ShowHeroes();
  Get<SidePanels>()->SlideOut();
  ReportHidden();
  Service<CurrencyBar>().ChangeLayer();
}

}  // namespace Marbeck::ScriptsUI
