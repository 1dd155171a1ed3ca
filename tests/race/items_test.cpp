/*
 * Lays items on the road and checks when they appear, who may take them and what they give.
 * Courses name their items with offset and distance, the prop manager spawns them in passes as the
 * player comes near, and cars pick them up by driving. Tests that swap in an activity or a gift
 * offer do so after Start, and then put the car close to items that were too far off to have
 * spawned at the start.
 */
#include "data/profile/player_data.h"
#include "data/tables/level_gift_offers.h"
#include "race/items/create_prop_manager.h"
#include "race/items/li_bao_prop.h"
#include "race/items/pickups.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/weapons/bombs.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;

class Items : public RaceTest {
 protected:
  // Gives the group names in the order of the manager's children, so tests can check both which
  // groups exist and their sequence.
  static std::vector<std::string> LaidGroups() {
    std::vector<std::string> names;
    for (const SceneObject* group : CreatePropManager::Instance()->Object().Children()) names.push_back(group->Name());
    return names;
  }

  // Counts six frames to a pass. Passes go on while the race is paused, which lets tests lay items
  // without moving any car.
  void RunPasses(int count) { RunFrames(6 * count); }
};

TEST_F(Items, GroupsAfterTheFirstRepeatAheadOfThePlayerAndGoOnceBehind) {
  for (const int level : {1, HeadlessRace::kEndless}) {
    // Groups follow one another by length, so the coins lie at 225, 450, 676, 901 and 1127 m. From
    // 426 m on, those from 450 to 1127 are in reach, which makes four, and group 3 is gone for
    // good.
    Start({.groups = "3,CoinProp^5*0*225^\n5,CoinProp^5*0*225^\n7,CoinProp^5*0*226^",
           .groupIds = "3|5|7",
           .level = level});
    Flow().PauseGame();
    RunPasses(10);
    EXPECT_THAT(LaidGroups(), ElementsAre("3", "5", "7", "5", "7"));
    EXPECT_EQ(Count<CoinProp>(), 3) << "the fourth lies 901 m ahead";
    Player().moveLen = 426;
    RunPasses(10);
    EXPECT_THAT(LaidGroups(), ElementsAre("5", "7", "5", "7", "5", "7"));
    EXPECT_EQ(Count<CoinProp>(), 4);
  }
}

TEST_F(Items, APassSpawnsElevenItemsAndBonusGroupsKeepTheirDistance) {
  Start({.items = std::vector<std::string>(15, "CoinProp^9*0*800^")});
  Flow().PauseGame();
  EXPECT_EQ(Count<CoinProp>(), 11);
  // Three requests leave only two bonus groups, because one comes too close to another. The later
  // pass brings the four coins still waiting and one per bonus group: 11 + 4 + 2 = 17.
  for (const float distance : {10, 160, 260}) {
    Player().moveLen = distance;
    CreatePropManager::Instance()->InsertGruop();
  }
  RunPasses(1);
  EXPECT_THAT(LaidGroups(), ElementsAre("1", "5000", "5000"));
  EXPECT_EQ(Count<CoinProp>(), 17);
}

TEST_F(Items, EvenABoostedCarTakesEveryCoinAndOnlyThePlayerIsPaid) {
  Start({.opponents = "201",
         .items = {"CoinProp^0*0*30^", "CoinProp^9*0*33^", "CoinProp^0*0*37^", "CoinBigProp^0*0*41^",
                   "CoinProp^-9*0*45^"}});
  // The opponent runs first and takes the coin at offset 9, which must neither pay nor sound.
  Put(1, 0, 9);
  RunSeconds(1);
  // At this speed a step is longer than the gaps between the coins, so pickups must be found along
  // the way and not just where a step ends. Two coins at 2 and the big one at 10 make 14.
  Put(0, 0, 0).speed = 900;
  RunSteps(4);
  EXPECT_EQ(Told("sound Get"), 2);
  EXPECT_EQ(Data().curCoin, 14);
  EXPECT_EQ(Count<CoinProp>(), 1);
}

TEST_F(Items, AMysteryBoxRefillsAfterThreeRacingSecondsAndForgetsItsPropInThePool) {
  Start({.opponents = "", .items = {"RandomProp^0*0*10^^^0&13"}});
  RandomProp& box = *Scene::FindComponent<RandomProp>();
  const SceneObject& trigger = *box.Object().Child(0);
  Put(0, 0, 0);
  RunSeconds(0.3);
  EXPECT_EQ(Props().curHavePropId, PropId(PropType::Shield));
  Flow().PauseGame();
  RunSeconds(5);
  Flow().ResumeGame();
  RunSeconds(2.7);
  // Only racing time counts: the five paused seconds leave the box empty, and it refills about
  // three seconds after the pickup.
  EXPECT_FALSE(trigger.ActiveSelf());
  RunSeconds(0.3);
  EXPECT_TRUE(trigger.ActiveSelf());

  RunSeconds(2);
  ASSERT_FALSE(box.IsActive());
  // The box was left behind and switched off. Waking it without a new setting must give a random
  // draw, not the shield it was laid with.
  box.Object().SetActive(true);
  box.GetItem(&Props());
  EXPECT_GE(Props().curHavePropId, PropId(PropType::ShapeShift)) << "a shield is never drawn";
}

TEST_F(Items, TheMagnetPullsInPickupsBesideTheCar) {
  struct EggsAlways : RaceActivities {
    std::optional<float> ColorEggProbability() override { return 1; }
  };
  Start({.opponents = "", .items = {"ColorEggProp^0*0*20^", "ColorEggProp^9*0*1020^", "CoinProp^-9*0*1030^"}});
  EXPECT_EQ(Count<ColorEggProp>(), 0) << "the activity is off";
  Provide<RaceActivities, EggsAlways>();
  Put(0, 950, 0);
  Props().StartMagnet(3);
  RunSeconds(2.5);
  EXPECT_EQ(Data().curEggCount, 1);
  EXPECT_EQ(Data().curCoin, 2);
}

TEST_F(Items, OneGiftBoxARacePausesItAndPaysOutInFlyBombs) {
  struct FreeGift : LevelGiftOffers {
    bool IsOfferedOn(PayType offer, int) override { return offer == PayType::FreeInnerGameGift; }
  };
  Start({.opponents = "", .items = {"LiBaoProp^0*0*1000^", "LiBaoProp^0*0*1010^"}});
  Provide<LevelGiftOffers, FreeGift>();
  Put(0, 950, 0);
  RunPasses(1);
  EXPECT_EQ(Count<LiBaoProp>(), 1);
  RunSeconds(1);
  EXPECT_TRUE(Data().IsPause);
  ASSERT_EQ(Told("gift FreeInnerGameGift"), 1);
  // Stands in for the purchase, since the recording presenter only keeps the callback.
  boxCallback();
  EXPECT_EQ(Count<FlyBmobBehaviour>(), 2);
}

TEST_F(Items, ATutorialLineTeachesOnlyOnItsLevelAndWithItsItem) {
  const std::tuple<int, int, int, std::string> cases[] = {
      {1, 1, 0, "GamePlayerUIRightGuide 9"}, {1, 2, 0, ""}, {3, 2, 1, "GamePlayerUIUseFlyBmobGuide 11"}, {3, 2, 0, ""}};
  for (const auto& [step, challengeLevel, flyBombs, guide] : cases) {
    Start({.opponents = "", .items = {fmt::format("GuideItem^0*0*10^^^0&{}", step)}});
    PlayerData::Instance().SetCurrentChallengeLevel(challengeLevel);
    PlayerData::Instance().SetItemNum(ItemType::FlyBomb, flyBombs);
    // At offset 18 the car is on the road's edge, so the line must work across the whole width.
    Put(0, 0, 18);
    RunSeconds(0.5);
    EXPECT_EQ(told.empty() ? "" : told.front(), guide);
    EXPECT_EQ(Data().IsPause, !guide.empty());
  }
}

}  // namespace
}  // namespace Marbeck
