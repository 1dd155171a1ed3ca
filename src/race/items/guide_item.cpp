/*
 * Runs the tutorial triggers. When the player's car touches one, its step picks a lesson from a
 * table, and if the profile fits, the race is paused and the guide shown. The trigger then goes
 * inactive and reports its step whether or not a lesson was due.
 */
#include "race/items/guide_item.h"

#include <array>

#include "data/profile/player_data.h"
#include "online/collect_info_event.h"
#include "platform/core/enum_names.h"
#include "race/flow/game_controller.h"
#include "race/presenters/race_boxes.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

/// When a step is taught, and with what.
struct Lesson {
  int challengeLevel;
  std::optional<ItemType> itemNeeded;
  UIGuideType guide;
  int bubbleId;
  /// The prop that the step's copy shows, put in an empty hand: opponents ahead may have taken every box on the way.
  std::optional<PropType> propToUse = std::nullopt;
};

// Indexed by the value of `GameGuideStep`, so the rows must keep the enum's order: `UseFlyBmob` is
// 3 and picks the fourth row.
constexpr std::array<Lesson, 5> kLessonByStep{{
    {1, std::nullopt, UIGuideType::GamePlayerUILeftGuide, 8},
    {1, std::nullopt, UIGuideType::GamePlayerUIRightGuide, 9},
    {1, std::nullopt, UIGuideType::GamePlayerUIUseCurPropGuide, 10, PropType::ShapeShift},
    {2, ItemType::FlyBomb, UIGuideType::GamePlayerUIUseFlyBmobGuide, 11},
    {2, ItemType::SpeedUp, UIGuideType::GamePlayerUIUseSpeedupGuide, 12},
}};

bool IsDue(const Lesson& lesson) {
  PlayerData& profile = PlayerData::Instance();
  // A step that needs an item is due only while the profile owns one: with no `FlyBomb` left, the
  // fourth row is passed over even at level 2.
  return !profile.IsWuJinGameMode() && profile.GetCurrentChallengeLevel() == lesson.challengeLevel &&
         (!lesson.itemNeeded || profile.GetItemNum(*lesson.itemNeeded) > 0);
}

}  // namespace

void GuideItem::GetItem(PropControl* propCon) {
  if (!propCon || !propCon->isPlayer) return;
  if (const Lesson& lesson = kLessonByStep[static_cast<int>(curStep)]; IsDue(lesson)) {
    if (lesson.propToUse && propCon->curHavePropId == 0) propCon->GetProp(PropId(*lesson.propToUse));
    GameController::Instance()->PauseGame();
    Service<RaceTutorial>().ShowGuide(lesson.guide, lesson.bubbleId);
  }
  Object().SetActive(false);
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide, {"Step", std::string(EnumName(curStep))});
}

}  // namespace Marbeck::ScriptsGameScene
