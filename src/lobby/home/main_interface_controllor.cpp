/*
 * Runs the lobby's main screen: it shows one hero of the carousel with the price of its next step,
 * and leads from there to boxes, purchases and races. Init binds the buttons; Show returns to the
 * home tab, picks a hero and starts a guide if one is due. SetButtonData brings texts, price and
 * layout in line with the shown hero. The hero and game buttons check that the screen and the box
 * they need are ready, and otherwise log and drop the tap.
 */
#include "lobby/home/main_interface_controllor.h"

#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/guide/lobby_lessons.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/heroes/hero_purchase.h"
#include "lobby/heroes/hero_stage.h"
#include "lobby/heroes/zerandor_zhaohuan_controllor.h"
#include "lobby/home/hero_description.h"
#include "lobby/home/home_layout.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/level_select_controllor.h"
#include "lobby/levels/lock_tip_controllor.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/particles/particle_system.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offer_events.h"
#include "shop/offers/pay_json_data.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/ui_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using Module = UISceneModuleType;
using EventType = CollectInfoEvent::EventType;

constexpr float kAutoGiftDelaySeconds = 0.2f;
constexpr double kUpgradeClickIntervalSeconds = 0.25;
constexpr int kLargestBadgeCount = 99;

/// The buttons that do no more than open a box.
constexpr std::pair<std::string_view, Module> kPlainButtons[] = {
    {"TurnplateButton", Module::Turnplate},
    {"SettingButton", Module::Setting},
    {"ShopButton", Module::Shop},
    {"TaskButton", Module::DailyMission},
    {"AchievementButton", Module::Achievement},
    {"SigInButton", Module::SignIn},
    {"SmashEggButton", Module::SmashEgg},
    {"ConvertButton", Module::ConvertCenter},
    {"ActivityButton", Module::Activity},
    {"ComplainButton", Module::Complain},
    {"ExchangeActivityButton", Module::ExchangeActivity},
    {"RemoveAdsButton", Module::RemoveAds},
};

bool IsModuleReady(Module module, std::string_view action) {
  const UIManager* manager = UIManager::Instance();
  // While there is no manager, every module counts as not ready.
  if (manager && manager->IsModuleReady(module)) return true;
  Log::Warning("[MainInterface] Ignored {} because module is not ready. module={}", action, EnumName(module));
  return false;
}

void DiscountGiftOnClick() {
  ShowModule(Module::DiscountGift);
  CollectInfoEvent::SendGiftEvent(EventType::Gift_LimitTime, GiftEventType::Activate);
}

void MonthCardGiftOnClick() {
  ShowModule(Module::MonthCardGift);
  SendStateEvent(EventType::Gift_MonthCardGift, "Manual eject");
}

/// A new month either renews the card, with a reward to claim, or ends it.
void RollMonthCardOver() {
  PlayerData& player = PlayerData::Instance();
  if (!player.GetMonthCardGiftState() || player.GetBuyMonthCardDate() == DateTime::Now().Month()) return;
  if (player.GetMonthCardGiftAutoRenewState()) {
    player.SetMonthCardGiftRewardsState(false);
  } else {
    player.SetMonthCardGiftState(false);
  }
}

void StartEndlessRun(int modelId) {
  PlayerData& player = PlayerData::Instance();
  player.SetGameMode(GameMode::WuJin);
  player.SetSelectedModel(modelId);
  // Clears what an earlier test drive may have left, so the run counts as one with the player's
  // own hero.
  player.SetSelectModelIsTestDrive(false);
  player.SaveData();
  LoadingPage::Instance()->LoadRace();
}

}  // namespace

void MainInterfaceControllor::Init() {
  RegisterInstance();
  HeroCarouselBox::Init();
  BindButtons();
  BindFeatureButtons();
  RefreshCurrentHero();
  ShowZerandorFamily();
  SetMonthCardGiftBtn();
  // Init comes before the login and the cloud's copy, either of which can bring last month's card.
  OnProfileReplaced([this] {
    ShowZerandorFamily();
    SetMonthCardGiftBtn();
  });
}

void MainInterfaceControllor::BindButtons() {
  // These clicks are silent because their handlers play the sound themselves, once the tap has
  // passed the readiness check. A dropped tap makes no sound.
  OnSilentClick("ZaohuanButton", [this] { ZaohuanOnClick(); });
  OnSilentClick("MaxLevelButton", [this] { MaxLevelOnClick(); });
  OnSilentClick("HeroUpgradeButton", [this] { OnHeroUpgradeButtonClick(); });
  OnSilentClick("ClassicGameButton", [this] { ClassicGameOnClick(); });
  OnSilentClick("LevelGameButton", [this] { LevelGameOnClick(); });
  // The layout only reports the tap; ShowHomeCategory makes the selection.
  Get<HomeLayout>()->tabClicked.Connect(this, &MainInterfaceControllor::ShowHomeCategory);
}

void MainInterfaceControllor::BindFeatureButtons() {
  for (const auto& [button, module] : kPlainButtons) OnClick(button, [module] { ShowModule(module); });
  OnClick("DiscountGiftButton", DiscountGiftOnClick);
  OnClick("CharactersButton", [this] { ZerandorFamilyOnClick(); });
  OnClick("MonthCardGiftButton", MonthCardGiftOnClick);
}

void MainInterfaceControllor::ZerandorFamilyOnClick() const {
  StopVoice();
  ShowModule(Module::ZerandorFamily);
  CollectInfoEvent::SendGiftEvent(EventType::Gift_ZeranBrother, GiftEventType::Activate);
}

void MainInterfaceControllor::OnEnabled() {
  // The box is also enabled as it is made, under the loading page, where no gift could open.
  if (GlobalConst::Instance().IsUIReady) CountEntrySoon();
}

void MainInterfaceControllor::CountEntrySoon() {
  // Show and OnEnabled can both ask for a count on the same entry. Stopping the earlier wait
  // leaves one count instead of two.
  StopRoutine(autoGiftRoutine_);
  autoGiftRoutine_ = StartRoutine(CheckAutoGiftIE());
}

Routine MainInterfaceControllor::CheckAutoGiftIE() {
  co_await WaitSeconds(kAutoGiftDelaySeconds);
  // The sign-in is tested after the wait, so a login that completes during the delay still counts.
  // Without one, the entry is not counted.
  if (GlobalConst::Instance().IsSignIn) AutoGiftChecker::CountMainInterfaceEntry();
}

void MainInterfaceControllor::Show() {
  Get<HomeLayout>()->Select(HomeLayout::HomeCategory);
  // Comes before InitAnim, where SetRandomModel reads the heroes' levels.
  RefreshModelStateDataFromPlayerData();
  AudioManger::Instance().PlayMusic(MusicName::UIBackground);
  Service<CurrencyBar>().ChangeLayer();
  UIBoxBase::Show();
  Object().SetLocalPosition(GlobalConst::ShowPos);
  InitAnim();
  // Needs the hero that InitAnim has just chosen, because the upgrade lesson depends on which one
  // is shown.
  ShowGuideIfDue();
  CountEntrySoon();
}

void MainInterfaceControllor::InitAnim() {
  if (LobbyLessons::IsLentHeroDue()) {
    // The guide to the lent hero works with the first hero, so neither chance nor the player's
    // last choice may decide here.
    modelIndex = 0;
  } else {
    SetRandomModel();
  }
  ShowCurrentHero();
}

void MainInterfaceControllor::ShowGuideIfDue() {
  // The start guide takes precedence: the other lessons are considered only while it is disabled.
  if (!GlobalConst::StartGameGuideEnabled()) return ShowSignedInGuideIfDue(ShownId() == LobbyLessons::kStarterHeroId);
  UIGuideControllor::Instance()->Show(UIGuideType::MainInterfaceStartGameGuide);
  HideFingerGuide();
}

void MainInterfaceControllor::ShowSignedInGuideIfDue(bool isStarterAtFirstLevel) {
  // If both lessons are due, the upgrade is taught and the lent hero waits for a later call. Only
  // the lent hero requires a sign-in.
  const bool teachesUpgrade = isStarterAtFirstLevel && LobbyLessons::IsUpgradeDue();
  const bool lendsHero = GlobalConst::Instance().IsSignIn && LobbyLessons::IsLentHeroDue();
  if (!teachesUpgrade && !lendsHero) return;

  // The steps press the real buttons, and the player may have signed in with another tab and hero on show.
  ShowHomeCategory(HomeLayout::HomeCategory);
  SetModelIndex(0);
  if (teachesUpgrade) {
    LobbyLessons::ShowWithBubble(UIGuideType::MainInterfaceUpgradeGuide);
  } else {
    UIGuideControllor::Instance()->Show(UIGuideType::LeftRoleGuide);
    LobbyLessons::SpotlightHero();
  }
  HideFingerGuide();
}

void MainInterfaceControllor::HideFingerGuide() const {
  if (SceneObject* finger = Part("LevelGameButton").Find("FingerGuide")) finger->SetActive(false);
}

void MainInterfaceControllor::SetRandomModel() {
  std::vector<int> DisableModelIndexList;
  for (int index = 0; index < modelCount(); ++index) {
    // Level 0 marks a hero who is not owned yet.
    if (IDTool::GetModelLevel(modelAllStateIds[index]) == 0) DisableModelIndexList.push_back(index);
  }
  if (!DisableModelIndexList.empty() && AutoGiftChecker::bIsRandomModel()) {
    // The random number picks an entry of the list, and that entry is the carousel index: with
    // unowned heroes at 2 and 5, entry 1 shows hero 5.
    modelIndex = DisableModelIndexList[Random::Range(0, static_cast<int>(DisableModelIndexList.size()))];
  } else {
    // Types count from 1 and carousel indexes from 0. The base version is called on purpose of
    // order: InitAnim shows the hero right afterwards, so the refresh in this class's own
    // SetModelIndex is not needed.
    HeroCarouselBox::SetModelIndex(IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) - 1);
  }
}

void MainInterfaceControllor::Hide() {
  Object().SetActive(false);
  Object().SetLocalPosition(GlobalConst::TopHidePos);
  HideModule(Module::MainInterface);
  Service<CurrencyBar>().ChangeLayer();
}

void MainInterfaceControllor::Back() {
  PlaySound(SoundName::ButtonClick);
  // On this channel the host ends the game, so the game's own exit box is skipped.
  if (PlatformSetting::GetOrCreate().channelType == ChannelItemType::SDK) return PlatformSetting::ExitGame();
  ShowModule(Module::ExitGame);
}

void MainInterfaceControllor::SetModelIndex(int index) {
  HeroCarouselBox::SetModelIndex(index);
  RefreshCurrentHero();
}

void MainInterfaceControllor::RefreshFromPlayerDataAfterSync() {
  // Setting the same index again is not idle: it refreshes the shown hero from the profile that
  // has just arrived.
  SetModelIndex(modelIndex);
  ShowZerandorFamily();
}

void MainInterfaceControllor::ShowHomeCategory(std::string_view category) {
  // An empty category means the home tab.
  if (category.empty()) category = HomeLayout::HomeCategory;
  // The hero's texts and price are refreshed only on an actual return to the home tab, not when it
  // is tapped again.
  if (Get<HomeLayout>()->Select(category) && category == HomeLayout::HomeCategory) SetButtonData();
}

void MainInterfaceControllor::SetTurnplateCount(int count) const {
  SetBadge("TurnplateCountText", count);
  // Has to follow SetBadge, so that the short form replaces the number: 99 is shown as it is, 100
  // as "99+".
  if (count > kLargestBadgeCount) SetText("TurnplateCountText", "99+");
}

void MainInterfaceControllor::ShowModelAnim() {
  Stage().PlayShow();
}

void MainInterfaceControllor::Turn(int step) {
  HeroCarouselBox::Turn(step);
  Part<ParticleSystem>("ChangePlayerParticle").Play();
}

void MainInterfaceControllor::UpgradeModel(int modelId) {
  HeroCarouselBox::UpgradeModel(modelId);
  // The hero gained may be the last one missing, which ends the family offer.
  ShowZerandorFamily();
}

void MainInterfaceControllor::SetButtonData() {
  // A bar in the table's text stands for a line break. FormatHeroDescriptionText adds no break of
  // its own to a text that has one inside.
  const std::string description = ReplaceAll(ModelData::Instance().GetDesc(ShownId()), "|", "\n");
  SetText("NameText", ShownTitle());
  SetText("HomeACenteredDescText", FormatHeroDescriptionText(description));
  ApplyPurchaseControlLayout();
  // Runs last, so that the selected tab decides about any button it lists, whatever the purchase
  // controls have just switched.
  Get<HomeLayout>()->ApplyResponsiveLayout();
}

void MainInterfaceControllor::ApplyPurchaseControlLayout() const {
  const bool isAtMax = IsShownAtMaxLevel();
  SetShown("ZaohuanButton", !isAtMax);
  SetShown("MaxLevelButton", isAtMax);
  SetShown("MaxText", isAtMax);
  // The chip's badge waits for the next change of coins or jewels.
  SetBadge("UpgradeCountText", 0);
  // A hero at the maximum must not reach OfNextLevel, which would look up an id past its last
  // level. Both currency displays are hidden instead.
  if (!isAtMax) return ShowPrice(HeroPrice::OfNextLevel(ShownId()), IsShownOwned() ? "Up" : "Buy");
  SetShown("CoinType", false);
  SetShown("JewelType", false);
}

void MainInterfaceControllor::ShowZerandorFamily() const {
  const bool isOnOffer = PayJsonData::Instance().GetIsActivedState(PayType::CharactersGift);
  SetShown("CharactersOffer", isOnOffer && !AutoGiftChecker::CheckGetedAllZerandorState());
}

void MainInterfaceControllor::SetMonthCardGiftBtn() const {
  const PlatformSetting* host = PlatformSetting::Instance();
  if (!host) {
    return Log::Warning("[MainInterface] PlatformSetting is not ready. Month card button is hidden for this frame.");
  }
  // On other platforms the two buttons keep the state they already have.
  if (host->platformType != PlatformItemType::LianTong) return;
  // Must come before the state is read, so that a card that has just ended shows as not owned
  // straight away.
  RollMonthCardOver();
  const bool isOwned = PlayerData::Instance().GetMonthCardGiftState();
  SetShown("BeforeGetBtn", !isOwned);
  SetShown("AfterGetBtn", isOwned);
}

bool MainInterfaceControllor::IsMainInterfaceReadyForInput(std::string_view action) const {
  if (!GlobalConst::Instance().IsUIReady || !UIManager::Instance()) {
    Log::Warning("[MainInterface] Ignored {} because UI or player data is not ready.", action);
    return false;
  }
  // The handlers go on to use the index for the shown hero, so one outside the list stops the tap
  // here.
  if (modelIndex < 0 || modelIndex >= modelCount()) {
    Log::Warning("[MainInterface] Ignored {} because model data is not ready.", action);
    return false;
  }
  return true;
}

void MainInterfaceControllor::OnHeroUpgradeButtonClick() {
  // Only an accepted tap sets the time, so dropped taps do not prolong the pause: of taps at 0,
  // 0.2 and 0.3 seconds after a long rest, the first and the third go through.
  if (Time::Real() - lastHeroUpgradeClickTime < kUpgradeClickIntervalSeconds) return;
  lastHeroUpgradeClickTime = Time::Real();
  // One button serves every state: it opens the details of a hero at the maximum, and leaves the
  // others to ZaohuanOnClick.
  if (IsShownAtMaxLevel()) return MaxLevelOnClick();
  ZaohuanOnClick();
}

void MainInterfaceControllor::ZaohuanOnClick() {
  constexpr std::string_view kAction = "ZaohuanOnClick";
  if (!IsMainInterfaceReadyForInput(kAction)) return;
  PlaySound(SoundName::ButtonClick);
  // A hero who is not owned is bought on the spot, without a box in between. For an owned one the
  // tap only opens the details, so no level is paid for here.
  if (!IsShownOwned()) return UpgradeModelEvent();
  if (!IsModuleReady(Module::CharacterDetail, kAction)) return;
  OpenHeroDetail();
  HideModule(Module::PropertyDisplay);
}

void MainInterfaceControllor::MaxLevelOnClick() {
  constexpr std::string_view kAction = "MaxLevelOnClick";
  // Both checks come before the sound, and before OpenHeroDetail uses the box's instance without
  // testing it.
  if (!IsMainInterfaceReadyForInput(kAction) || !IsModuleReady(Module::CharacterDetail, kAction)) return;
  PlaySound(SoundName::ButtonClick);
  OpenHeroDetail();
}

void MainInterfaceControllor::OpenHeroDetail() const {
  // The index is handed over first, so the box opens on the hero shown here.
  CharacterDetailControllor::Instance()->SetModelIndex(modelIndex);
  ShowModule(Module::CharacterDetail);
}

void MainInterfaceControllor::UpgradeModelEvent() {
  // The plain `this` is reached only while the box exists, as BuyNextLevel tests its handle before
  // calling back. The new id is not needed for the particles.
  const auto onBought = [this](int) { CompleteUpgradeModelEvent(); };
  // No sound is named, since ZaohuanOnClick has already played the click.
  BuyNextLevel(this,
               {.modelId = ShownId(), .subject = "Upgrade Role", .detailPrefix = "MAIN_ROLE_", .onBought = onBought});
}

void MainInterfaceControllor::CompleteUpgradeModelEvent() const {
  Part<ParticleSystem>("UpgradeBtnParticle").Play();
}

void MainInterfaceControllor::ClassicGameOnClick() {
  constexpr std::string_view kAction = "ClassicGameOnClick";
  if (!IsMainInterfaceReadyForInput(kAction)) return;
  PlaySound(SoundName::ButtonClick);
  Part<ParticleSystem>("ClassGameBtnParticle").Play();
  // Ownership is tested before the level, so a player whose endless mode is still locked is first
  // led to summon the hero.
  if (!IsShownOwned()) return OpenSummon(kAction);
  // Reaching the unlock level is enough; below it the lock tip opens instead of a race.
  if (PlayerData::Instance().GetCurrentChallengeLevel() >= GlobalConst::UnlockWujinLevel()) {
    return StartEndlessRun(ShownId());
  }
  if (!IsModuleReady(Module::LockTip, kAction)) return;
  LockTipControllor::Instance()->InitData(LockTipType::LockTip);
  ShowModule(Module::LockTip);
}

void MainInterfaceControllor::LevelGameOnClick() {
  constexpr std::string_view kAction = "LevelGameOnClick";
  if (!IsMainInterfaceReadyForInput(kAction)) return;
  PlaySound(SoundName::ButtonClick);
  Part<ParticleSystem>("LevelGameBtnParticle").Play();
  // While the lent hero is due, a hero who is not owned may enter the levels too.
  if (!IsShownOwned() && !LobbyLessons::IsLentHeroDue()) return OpenSummon(kAction);
  // Both boxes are tested before either is changed, so a tap that is dropped leaves no flag or
  // index behind.
  if (!IsModuleReady(Module::LevelSelect, kAction) || !IsModuleReady(Module::LevelInfo, kAction)) return;
  // Both boxes are prepared before the level selection opens.
  LevelSelectControllor::Instance()->bMainInterfaceEnter = true;
  LevelInfoControllor::Instance()->SetModelIndex(modelIndex);
  ShowModule(Module::LevelSelect);
}

void MainInterfaceControllor::OpenSummon(std::string_view action) const {
  if (!IsModuleReady(Module::ZerandorZhaohuan, action)) return;
  // The summon box expects an id at level 0, which holds because both callers come here only with
  // a hero who is not owned.
  ZerandorZhaohuanControllor::Instance()->InitData(ShownId());
  ShowModule(Module::ZerandorZhaohuan);
}

}  // namespace Marbeck::ScriptsUI
