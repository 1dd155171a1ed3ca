/*
 * Ties the component classes of the activities to the names under which the registry knows them.
 * It is one flat list of calls, each with a class as template argument and its name as text, and
 * it keeps no state of its own. The includes above the list supply the full class definitions that
 * the calls name.
 */
#include "activities/components.h"

#include "activities/achievements/achievement_controllor.h"
#include "activities/achievements/achievement_item.h"
#include "activities/centre/activity_controllor.h"
#include "activities/centre/clearance_red_paper.h"
#include "activities/centre/convert_center_controllor.h"
#include "activities/centre/game_playing_activity.h"
#include "activities/centre/lucky_numbers_controller.h"
#include "activities/egg/smash_egg_controllor.h"
#include "activities/exchange/exchange_activity_controllor.h"
#include "activities/missions/daily_mission_controllor.h"
#include "activities/missions/daily_mission_item.h"
#include "activities/phone/phone_credit_boxes.h"
#include "activities/phone/phone_number_input_controllor.h"
#include "activities/rewards/prize_boxes.h"
#include "activities/sign_in/sign_in_controllor.h"
#include "activities/sign_in/sign_in_item.h"
#include "activities/sign_in/sign_in_reward_controllor.h"
#include "activities/wheel/chasing_lights.h"
#include "activities/wheel/lottery_winner_display.h"
#include "activities/wheel/turnplate_controllor.h"
#include "platform/core/component_registry.h"

namespace Marbeck {

// Each text repeats its class name letter for letter, unusual spellings included. The compiler
// checks the class but not the text, so a renamed class needs both changed, and whatever looks a
// component up by the old text must follow. The list is in alphabetical order, which makes a
// duplicate easy to spot.
void RegisterActivitiesComponents(ComponentRegistry& registry) {
  registry.Add<AchievementControllor>("AchievementControllor");
  registry.Add<AchievementItem>("AchievementItem");
  registry.Add<ActivityControllor>("ActivityControllor");
  registry.Add<ActivityItem>("ActivityItem");
  registry.Add<AwardItemBoxControllor>("AwardItemBoxControllor");
  registry.Add<ChasingLights>("ChasingLights");
  registry.Add<ClearanceRedPaper>("ClearanceRedPaper");
  registry.Add<ClearanceRedPaperItem>("ClearanceRedPaperItem");
  // The boxes and their rows are separate entries: this box clones ConvertItem rows, and that
  // class is registered on its own below.
  registry.Add<ConvertCenterControllor>("ConvertCenterControllor");
  registry.Add<ConvertItem>("ConvertItem");
  registry.Add<DailyMissionControllor>("DailyMissionControllor");
  registry.Add<DailyMissionItem>("DailyMissionItem");
  registry.Add<DailyMissionRewardControllor>("DailyMissionRewardControllor");
  registry.Add<ExchangeActivityControllor>("ExchangeActivityControllor");
  registry.Add<ExchangeActivityItem>("ExchangeActivityItem");
  registry.Add<GamePlayingActivity>("GamePlayingActivity");
  registry.Add<HistoricRecordManager>("HistoricRecordManager");
  registry.Add<HuaFeiManager>("HuaFeiManager");
  registry.Add<LotteryWinnerDisplay>("LotteryWinnerDisplay");
  registry.Add<LuckyNumbersController>("LuckyNumbersController");
  registry.Add<LuckyNumbersItem>("LuckyNumbersItem");
  registry.Add<PhoneNumberInputControllor>("PhoneNumberInputControllor");
  registry.Add<SignInControllor>("SignInControllor");
  registry.Add<SignInItem>("SignInItem");
  registry.Add<SignInRewardControllor>("SignInRewardControllor");
  // DailyDrawBox, the base of this class, has pure virtual methods and can't be created itself, so
  // the concrete box is what gets registered. Its DailyCoolDown is added by type in SetUpCoolDown.
  registry.Add<SmashEggControllor>("SmashEggControllor");
  registry.Add<TurnplateAwardControllor>("TurnplateAwardControllor");
  registry.Add<TurnplateControllor>("TurnplateControllor");
}

}  // namespace Marbeck
