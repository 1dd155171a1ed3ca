/*
 * Gives the race its sound, boxes, HUD and missions, and its links to the tutorial, the shop and
 * the activities. The race calls an interface, and an adapter without fields looks up the target
 * and passes the call on. Some adapters also choose: a flag picks between starting and stopping a
 * sound or between a win and a fail hint, and a disabled activity becomes an empty value.
 */
#include "activities/exchange/exchange_activity_data.h"
#include "activities/missions/daily_mission_check_manager.h"
#include "app/wiring/wiring.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_boxes.h"
#include "race/presenters/race_hud.h"
#include "race_ui/camera/chase_camera_presenter.h"
#include "race_ui/effects/particle_presenter.h"
#include "race_ui/ending/hint_in_game_controllor.h"
#include "race_ui/feedback/drop_item_manage.h"
#include "race_ui/game_ui_manager.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/hud/mission_board.h"
#include "race_ui/hud/prop_tips.h"
#include "race_ui/hud/ui_item_data.h"
#include "race_ui/models/hero_models.h"
#include "race_ui/offers/level_gift_controllor.h"
#include "race_ui/world/world_builder.h"
#include "shop/gifts/auto_gift_checker.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck {
namespace {

class WiredRaceAudio : public RaceAudio {
  void PlaySound(SoundName sound) override { AudioManger::Instance().PlaySound(sound); }
  void PlaySoundByName(const std::string& name) override { AudioManger::Instance().PlaySoundByName(name); }

  void SetDrifting(bool isDrifting) override {
    // The return ends the method after the start, so the stop below runs only for false. Both
    // calls name SoundName::Drifting, so the stop refers to the same sound as the start.
    if (isDrifting) return AudioManger::Instance().PlayDriftSound(SoundName::Drifting);
    AudioManger::Instance().StopDriftSound(SoundName::Drifting);
  }

  void SetPaused(bool isPaused) override {
    // The return matters here: without it, a pause would be undone at once by the next line.
    if (isPaused) return AudioManger::Instance().PauseAll();
    AudioManger::Instance().UnPauseAll();
  }
};

class WiredRaceOffers : public RaceOffers {
  bool IsGiftWaitingOnLevelMap() override { return AutoGiftChecker::IsGiftWaitingOnLevelMap(); }
};

class WiredRaceTutorial : public RaceTutorial {
  // ShowOnTrack is static, so no guide instance is looked up or tested here.
  void ShowGuide(UIGuideType step, int bubbleId) override { UIGuideControllor::ShowOnTrack(step, bubbleId); }
};

class WiredRaceActivities : public RaceActivities {
  // Each used prop counts as 1, so three props make three checks with the amount 1, not one check
  // with 3.
  void PropUsed() override { DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1); }
  std::optional<float> ColorEggProbability() override {
    const ExchangeActivityData& exchange = ExchangeActivityData::Instance();
    // Empty means that the exchange activity is off, and the probability isn't read then. A
    // probability of 0 in an enabled activity still comes back as a present value, so callers must
    // test for a value before they use the number.
    return exchange.GetActivityEnable() ? std::optional(exchange.GetProbability()) : std::nullopt;
  }
};

class WiredRaceBoxes : public RaceBoxes {
  void Init() override { GameUIManager::Instance()->Init(); }
  void ShowModule(UISceneModuleType module) override { GameUIManager::Instance()->ShowModule(module); }

  void ShowHint(bool isWin, std::function<void()> onHidden) override {
    using HintType = HintInGameControllor::HintType;
    // Filling the box comes before showing it, so the hint opens with the right result: true gives
    // HintType::Win and false gives HintType::Fail. After the move, onHidden belongs to the call
    // and is no longer usable here.
    HintInGameControllor::Instance()->InitData(isWin ? HintType::Win : HintType::Fail, std::move(onHidden));
    ShowModule(UISceneModuleType::HintInGame);
  }

  void ShowLevelGift(PayType offer, std::function<void()> onBought) override {
    LevelGiftControllor::Instance()->Show(offer, std::move(onBought), true);
  }
};

class WiredRaceHud : public RaceHud {
  void SetPropIcon(const std::string& iconName) override { Hud()->SetPropIcon(iconName); }
  void SetPropLock(bool isLocked) override { Hud()->SetPropLock(isLocked); }
  void CancelShieldCooldown() override { Hud()->ShieldItemData->HideClippedEffect(); }
  void SetInk(bool isShown) override { Hud()->inkSprite->SetActive(isShown); }
  // Which buttons take part is left to the HUD controller, unlike the shield's own effect above,
  // which is reached through its button.
  void ShowItemCooldowns() override { Hud()->ShowItemCooldowns(); }
  void ShowOpponentTips(int carId, float xPercent, float distance) override {
    Hud()->ShowOpponentTips(carId, xPercent, distance);
  }
  void HideOpponentTips() override { Hud()->HideOpponentTips(); }

  void ShowUse(int carId, int propId) override { PropTips::Instance()->ShowUse(carId, propId); }
  // The tip is the same for every prop, so the type is accepted for the interface and ignored.
  void ShowBeHit(PropType) override { PropTips::Instance()->ShowBeHit(); }
  void ShowHit(PropType) override { PropTips::Instance()->ShowHit(); }

  // It can stand below its uses because the bodies of member functions see the whole class. The
  // pointer is used untested, so the HUD must exist by the time a method above is called.
  static GamePlayerUIControllor* Hud() { return GamePlayerUIControllor::Instance(); }
};

class WiredRaceFeedback : public RaceFeedback {
  void DropCoin(Vec3 worldPos, int count) override { DropItemManage::Instance()->DropCoin(worldPos, count); }
  void ShowCircleCount(int lap) override { DropItemManage::Instance()->ShowCircleCount(lap); }
  void ShowWeedOut(int carId) override { DropItemManage::Instance()->ShowWeedOut(carId); }
  void ShowGetColorEgg() override { DropItemManage::Instance()->ShowGetColorEgg(); }
};

class WiredRaceMissions : public RaceMissions {
  // Read from the board on every call and not cached, so a later call sees a changed rank.
  int MinRank() override { return MissionBoard::Instance()->minRank; }
  void CheckMission() override { MissionBoard::Instance()->CheckMission(); }
};

}  // namespace

void WireRaceLayer() {
  Provide<RaceAudio, WiredRaceAudio>();
  Provide<RaceOffers, WiredRaceOffers>();
  Provide<RaceTutorial, WiredRaceTutorial>();
  Provide<RaceActivities, WiredRaceActivities>();
  Provide<RaceBoxes, WiredRaceBoxes>();
  Provide<RaceHud, WiredRaceHud>();
  Provide<RaceFeedback, WiredRaceFeedback>();
  Provide<RaceMissions, WiredRaceMissions>();
  // These four implement their interfaces themselves, so they are bound without an adapter.
  Provide<RaceCamera, ChaseCameraPresenter>();
  Provide<RaceEffects, ParticlePresenter>();
  Provide<RaceHeroes, HeroModels>();
  Provide<RaceWorld, WorldBuilder>();
}

}  // namespace Marbeck
