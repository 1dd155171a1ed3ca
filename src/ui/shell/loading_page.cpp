/*
 * Covers each change of scene with a progress page and hands over once the new scene is ready.
 * `LoadScene` saves, lowers the two ready flags in `GlobalConst` and starts a routine that loads
 * the scene and counts to 100; `IEWaiting` then polls until both flags are up. A race is started
 * directly from here, while the lobby goes through `AccountSteps`. Boot joins the same path at the
 * count, without loading a scene. The back key stays off until the hand-over.
 */
#include "ui/shell/loading_page.h"

#include <utility>

#include "data/profile/player_data.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/unused_assets.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/audio/audio_manger.h"
#include "ui/links/account_steps.h"
#include "ui/links/shell_links.h"
#include "ui/navigation/ui_manager.h"
#include "ui/shell/lobby_entry.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kLingerSeconds = 0.2f;
constexpr float kPollSeconds = 0.2f;
// At 30 frames a second the bar closes about a third of its gap in each frame, as 10 / 30 is 0.33.
constexpr float kBarCatchUpPerSecond = 10;

void ReportLoading(std::string_view stage) {
  Service<LoadingAnalytics>().ReportLoading(fmt::format("{}{} To:{}", stage, PlayerData::Instance().GetSelectedLevel(),
                                                        EnumName(GlobalConst::Instance().SceneName)));
}

/// A hero lent for a race is the player's for that race only, however it is left.
void GiveBackLentHero() {
  if (GlobalConst::InRace()) PlayerData::Instance().GiveBackLentModel();
}

}  // namespace

void LoadingPage::BootOnFirstEntry(SceneType scene) {
  GlobalConst& state = GlobalConst::Instance();
  // The exchange lowers the flag as it reads it, so a later scene's call returns here.
  if (!std::exchange(state.FirstIn, false)) return;
  Templates::Instantiate("UIScene/PlatformSetting");
  auto* page = Templates::Instantiate<LoadingPage>("UIScene/CanvasLoadingPage");
  // Set before `InitScene`, whose report names this scene.
  state.SceneName = scene;
  if (page) page->InitScene();
}

void LoadingPage::Describe(Fields& fields) {
  fields.Required("ProgressText", ProgressText);
  fields.Required("visualHealth", visualHealth);
}

void LoadingPage::InitScene() {
  RegisterInstance();
  Object().KeepAcrossScenes();
  PublicSceneObject& app = PublicSceneObject::Instance();
  app.Init();
  app.IsReceiveAndroidBackKeyEvent = false;
  ReportLoading("start  level");
  StartRoutine(IEInitScene());
}

void LoadingPage::LoadScene() {
  PlayerData& profile = PlayerData::Instance();
  PublicSceneObject& app = PublicSceneObject::Instance();
  profile.ClearPlayerDataChangeEvent();
  app.ClearAndroidBackKeyEvent();
  profile.SaveData();
  Service<ExchangeActivityStore>().SaveData();
  // Lowered before the load starts, or `IEWaiting` could take the old scene's flags for the new
  // one's.
  GlobalConst::Instance().IsReady = false;
  GlobalConst::Instance().IsUIReady = false;

  // A change that is still under way must not hand over as well.
  StopAllRoutines();
  Object().SetActive(true);
  StartRoutine(IELoadScene());
  app.IsReceiveAndroidBackKeyEvent = false;
  ReportLoading("start level");
}

void LoadingPage::LoadRace() {
  // Comes before `SceneName` changes, while the state still tells of the scene being left.
  GiveBackLentHero();
  GlobalConst::Instance().SceneName = SceneType::GameScene;
  LoadScene();
}

void LoadingPage::LoadLobby(UISceneModuleType module) {
  GiveBackLentHero();
  GlobalConst::Instance().ShowModuleType = module;
  GlobalConst::Instance().SceneName = SceneType::UIScene;
  LoadScene();
}

Routine LoadingPage::IEInitScene() {
  AudioManger::Instance().StopAll();
  co_await CountToHundred();
  LoadSceneComplete();
}

Routine LoadingPage::IELoadScene() {
  AudioManger::Instance().StopAll();
  Scene::Load(std::string(EnumName(GlobalConst::Instance().SceneName)));
  co_await CountToHundred();
  LoadSceneComplete();
}

/// Takes the same time however long the scene takes to load.
Routine LoadingPage::CountToHundred() {
  curProgress = 0;
  visualHealth->fillAmount = 0;
  // Ten steps of 5 reach 50 and fifty steps of 1 reach 100, so the count takes 60 frames, about
  // two seconds at 30 frames a second.
  while (curProgress < 100) {
    SetProgress();
    co_await EndOfFrame();
  }
  co_await WaitSeconds(kLingerSeconds);
}

void LoadingPage::SetProgress() {
  curProgress += curProgress < 50 ? 5 : 1;
  ProgressText->text = fmt::format("{}%", curProgress);
  const float target = static_cast<float>(curProgress) / 100;
  visualHealth->fillAmount = Lerp(visualHealth->fillAmount, target, Time::Delta() * kBarCatchUpPerSecond);
}

void LoadingPage::LoadSceneComplete() {
  ReportLoading("end level");
  Service<ExchangeActivityStore>().InitFromServer();
  StartRoutine(IEWaiting());
}

Routine LoadingPage::IEWaiting() {
  // A reference, so that each poll sees the flags as they are by then.
  const GlobalConst& state = GlobalConst::Instance();
  while (!state.IsReady || !state.IsUIReady) co_await WaitSeconds(kPollSeconds);

  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = true;
  if (GlobalConst::InRace()) {
    Object().SetActive(false);
    UnusedAssets::Unload();
    LoadGameSceneComplete();
  } else {
    // The page stays up for now; `ShowAccountLogin` or the lobby's entry routine hides it.
    Service<AccountSteps>().LoadUISceneComplete(*this);
  }
}

void LoadingPage::LoadGameSceneComplete() {
  if (BoxManager* manager = BoxManager::Current()) manager->ShowModule(UISceneModuleType::GamePlayerUI);
  Service<RaceStarter>().StartFromLoading();
  AudioManger::Instance().PlayMusic(MusicName::GameBackground);
}

void LoadingPage::ShowAccountLogin(std::function<void()> onLoginSucceeded) {
  Log::Info("[VelmoraAuth] Show account login module.");
  Object().SetActive(false);
  if (UIManager* manager = UIManager::Instance()) manager->ShowAccountLogin(std::move(onLoginSucceeded));
}

void LoadingPage::EnterUISceneMainInterface() {
  // The routine hides the page on its way, so the lobby's manager runs it if there is one.
  // Otherwise the page does, and the routine awaits nothing once the page is hidden.
  Component* runner = UIManager::Instance();
  (runner ? runner : this)->StartRoutine(IEEnterUISceneMainInterfaceWhenReady(Object()));
}

}  // namespace Marbeck::ScriptsUI
