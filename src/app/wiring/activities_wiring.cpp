/*
 * Connects the activities to the interfaces through which the profile, the race and the lobby
 * reach them. Each small class here forwards its calls to an activity's shared instance, and
 * WireActivities provides them all. The App constructor runs this before the first scene is
 * loaded, so the instances are looked up at each call and not stored.
 */
#include "app/wiring/activities_wiring.h"

#include "activities/achievements/achievement_check_manager.h"
#include "activities/exchange/exchange_activity_data.h"
#include "activities/missions/daily_mission_check_manager.h"
#include "activities/wheel/turnplate_controllor.h"
#include "data/profile/profile_observer.h"
#include "lobby/lobby_links.h"
#include "race/presenters/race_bookkeeping.h"
#include "ui/links/shell_links.h"

namespace Marbeck {
namespace {

class CheckedAchievements : public ProfileAchievements {
 public:
  void Check(AchievementType type, int amount) override { AchievementCheckManager::Instance().Check(type, amount); }
  void RefreshIds(const std::vector<int>& ids) override { AchievementCheckManager::Instance().RefreshIds(ids); }
  void RefreshAlreadyDone(const std::vector<int>& claimedIds) override {
    AchievementCheckManager::Instance().RefreshAlreadyDone(claimedIds);
  }
};

class StoredExchange : public ExchangeActivityStore {
 public:
  // The server has nothing to give at this point, but the first use writes the copy on the device.
  void InitFromServer() override { ExchangeActivityData::Instance(); }
  void SaveData() override { ExchangeActivityData::Instance().SaveData(); }
};

class ActivitiesInRace : public RaceActivities {
 public:
  // Each call counts as one use towards the daily mission.
  void PropUsed() override { DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1); }
  std::optional<float> ColorEggProbability() override {
    const ExchangeActivityData& exchange = ExchangeActivityData::Instance();
    // No value means that the exchange is switched off, which differs from a probability of 0
    // while it is on.
    return exchange.GetActivityEnable() ? std::optional(exchange.GetProbability()) : std::nullopt;
  }
};

class LobbyWheel : public PrizeWheelView {
 public:
  void SetTurnTimes() override {
    // There may be no wheel at the moment, and then the badge is left as it is.
    if (const auto* wheel = TurnplateControllor::Instance()) wheel->SetTurnTimes();
  }
};

}  // namespace

void WireActivities() {
  Provide<ProfileAchievements, CheckedAchievements>();
  Provide<ExchangeActivityStore, StoredExchange>();
  Provide<RaceActivities, ActivitiesInRace>();
  Provide<PrizeWheelView, LobbyWheel>();
}

}  // namespace Marbeck
