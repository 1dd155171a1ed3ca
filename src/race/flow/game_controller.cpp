/*
 * Turns the events of a race into pauses, boxes and results. OnFirstFrame prepares the state while
 * the pause flag still has its initial value of true; StartFromLoading begins the intro, and
 * StartGo clears the flag. CarManager then reports through Dead or FinishGame. Dead can lead back
 * into the race through Reborn, while FinishGame leads through the hint to a result box.
 */
#include "race/flow/game_controller.h"

#include "data/profile/player_data.h"
#include "online/collect_info_event.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/items/create_prop_manager.h"
#include "race/items/li_bao_prop.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_boxes.h"
#include "race/presenters/race_camera.h"
#include "race/presenters/race_models.h"
#include "race/road/road_path_manager.h"
#include "ui/global_const.h"
#include "ui/navigation/event_layer_controller.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr float kRebornBoxDelay = 0.7f;
constexpr float kWorldRemovalDelay = 0.8f;

void BlockInput() {
  if (auto* layers = EventLayerController::Instance()) layers->SetEventLayer(EventLayer::Nothing);
}

void SetPaused(bool isPaused) {
  GameData::Instance()->IsPause = isPaused;
  Service<RaceAudio>().SetPaused(isPaused);
}

}  // namespace

void GameController::Describe(Fields& fields) {
  fields("worldObjects", worldObjects_);
}

void GameController::OnFirstFrame() {
  GameData::Instance()->Init();
  Service<RaceBoxes>().Init();
  GlobalConst::Instance().IsReady = true;
  // The flag belongs to the class and not to an object, so it would otherwise carry its value over
  // from the previous race.
  LiBaoProp::isShow() = false;
}

void GameController::StartFromLoading() {
  PlayerData& profile = PlayerData::Instance();
  // An endless race has no level number and is reported as level 0.
  CollectInfoEvent::StartLevel(profile.IsWuJinGameMode() ? 0 : profile.GetSelectedLevel());
  Service<RaceCamera>().ShowStartAnim();
  BlockInput();
}

void GameController::StartGo() {
  GameData::Instance()->IsPause = false;
}

void GameController::PauseGame() {
  SetPaused(true);
}

void GameController::ResumeGame() {
  SetPaused(false);
}

void GameController::Dead() {
  // A call during a pause ends here, so a second time-out can't start another delayed box.
  if (GameData::Instance()->IsPause) return;
  // Sets the flag directly and not through SetPaused, because that would pause the race's audio as
  // well.
  GameData::Instance()->IsPause = true;
  Tweens::PauseAll();
  BlockInput();
  StartRoutine(DelayShowGameReborn());
  PlayRaceSound(SoundName::ZerandorDeath);
}

Routine GameController::DelayShowGameReborn() {
  co_await WaitSeconds(kRebornBoxDelay);
  Service<RaceBoxes>().ShowModule(UISceneModuleType::GameReborn);
}

// Undoes Dead: the tweens run again and the pause ends. CarManager's part is needed too, since its
// clock and rules stand still until isFinish is cleared.
void GameController::Reborn() {
  Tweens::PlayAll();
  GameData::Instance()->IsPause = false;
  CarManager::Instance()->Reborn();
}

void GameController::FinishGame(bool isWin) {
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = false;
  // The rank must be stored before IsWin is set, because GameData ignores a new rank once the race
  // is won. The missions are checked after both, and only for a win.
  CarManager::Instance()->SetFinalRank();
  GameData::Instance()->IsWin = isWin;
  CreatePropManager::Instance()->Object().SetActive(false);
  if (isWin) Service<RaceMissions>().CheckMission();
  Service<RaceHeroes>().Play(*CarManager::Instance()->playerCarMove, isWin ? HeroMotion::Win : HeroMotion::Fail);
  // The callback holds a handle and tests it, so it does nothing if the controller has gone by the
  // time the hint ends.
  Service<RaceBoxes>().ShowHint(isWin, [self = Handle(this)] {
    if (self) self->AfterWinEffect();
  });
}

void GameController::AfterWinEffect() {
  if (PlayerData::Instance().IsWuJinGameMode()) return ShowEndGame();
  Service<RaceBoxes>().ShowModule(UISceneModuleType::GameRank);
}

// Pauses and opens the score box at once, but waits 0.8 seconds before the road and world objects
// are removed.
void GameController::ShowEndGame() {
  GameData::Instance()->IsPause = true;
  Service<RaceBoxes>().ShowModule(UISceneModuleType::GameEndingScore);
  CallAfter(kWorldRemovalDelay, [this] { Hide3DObject(); });
}

void GameController::Hide3DObject() {
  RoadPathManager::Instance()->DestoryResource();
  for (SceneObject* object : worldObjects_) object->SetActive(false);
}

// Only level mode can return to the lobby, and only when a gift is waiting on the level map.
// Otherwise the race is loaded again.
void GameController::RestartGame() {
  const bool isGiftDue =
      PlayerData::Instance().GetGameMode() == "Level" && Service<RaceOffers>().IsGiftWaitingOnLevelMap();
  if (isGiftDue) return LoadingPage::Instance()->LoadLobby(UISceneModuleType::LevelSelect);
  LoadingPage::Instance()->LoadRace();
}

}  // namespace Marbeck::ScriptsPublic
