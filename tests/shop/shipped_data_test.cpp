// Walks every shipped table and offer. A cell that doesn't parse logs an error, and so does a missing row or column
// that is read as a number; the fixture fails on any line that is logged.
#include <glm/geometric.hpp>
#include <set>

#include "data/game_gui.h"
#include "data/profile/player_data.h"
#include "data/tables/activity_data.h"
#include "data/tables/game_level_data.h"
#include "data/tables/goal_data.h"
#include "data/tables/guide_text_data.h"
#include "data/tables/level_data.h"
#include "data/tables/model_data.h"
#include "data/tables/prop_data.h"
#include "data/tables/reward_data.h"
#include "data/tables/track_data.h"
#include "data/tables/wu_jing_data.h"
#include "data/tools/id_tool.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "platform/core/templates.h"
#include "race/road/path_smoother.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

constexpr float kShortestRaceSeconds = 60;
constexpr float kLongestRaceSeconds = 120;
/// A time limit may allow this many times the race at full speed, and no more, or it wouldn't be felt.
constexpr float kLoosestTimeLimit = 1.2f;

/// The first hero, at the level that a player who keeps up has bought by then; races are timed at its top speed.
int KeptUpHeroId(int level) {
  // Integer division adds a hero level at every second story level: level 1 gives 102, levels 2
  // and 3 give 103, level 40 gives 122.
  return 102 + level / 2;
}

/// The length of a lap, along the spline that the race smooths the road's points into.
float LapMetres(int road) {
  std::vector<Vec3> points = RoadData::Instance().GetPointList(road);
  // Repeating the first point closes the loop, so the stretch from the last point back to the
  // start is measured too.
  points.push_back(points.front());
  const std::vector<Vec3> path = ScriptsGameScene::PathSmoother::GetSmoothPath(points);
  float metres = 0;
  for (std::size_t i = 1; i < path.size(); ++i) metres += glm::distance(path[i - 1], path[i]);
  return metres;
}

/// How long a level's race lasts for a hero who keeps to a speed. An elimination race has no finish line: it lasts
/// until all the others are out, one at each interval.
float RaceSeconds(int level, float metresPerSecond) {
  const auto& races = GameLevelData::Instance();
  if (races.GetGameLevelModel(level) == "Weedout") {
    // The opponent list may contain the player's own hero, who isn't put out. With an interval of
    // 20 seconds and five entries, one of them the player's hero, the race lasts 4 * 20 = 80
    // seconds.
    const auto isRival = [&](int id) { return IDTool::GetModelType(id) != IDTool::GetModelType(KeptUpHeroId(level)); };
    return static_cast<float>(races.GetUseTime(level) * std::ranges::count_if(races.GetOpponentList(level), isRival));
  }
  // The other modes are timed by distance: a lap of 400 metres run three times at 15 metres a
  // second takes 80 seconds.
  const float metres =
      LapMetres(ParseInt(races.GetRoadPointID(level)).value()) * static_cast<float>(races.GetCircleCount(level));
  return metres / metresPerSecond;
}

class ShippedData : public RuntimeTest {
 protected:
  ShippedData() {
    // Tables name a sprite without its folder, so only the last part of the path is kept.
    for (const std::filesystem::path sprite : Assets::List("sprites")) sprites_.insert(sprite.filename());
  }
  // Runs after the test's body, so getters that are called there without using their result are
  // covered as well.
  void TearDown() override { EXPECT_THAT(logLines, IsEmpty()); }

  // Callers have to name the table, because it can't be deduced from a lambda through
  // std::function. A return inside the check ends the work on that row, not the walk.
  template <typename Table>
  static void ForEachRow(int leastRows, std::function<void(const Table&, int)> check) {
    const Table& table = Table::Instance();
    // A table that came out empty or cut short would otherwise pass, as there would be fewer rows
    // to check.
    EXPECT_GE(table.GetDataRow(), leastRows);
    EXPECT_THAT(table.GetIds(), SizeIs(table.GetDataRow()));
    for (const int id : table.GetIds()) {
      SCOPED_TRACE(fmt::format("row {} of {}", id, typeid(Table).name()));
      check(table, id);
    }
  }

  void ExpectSprites(const std::vector<std::string>& names) const {
    for (const auto& name : names) EXPECT_TRUE(sprites_.contains(name)) << "no sprite named " << name;
  }

  static void ExpectTexts(const std::vector<std::string>& texts) {
    for (const auto& text : texts) EXPECT_NE(text, "");
  }

  static void ExpectRewards(const std::vector<int>& ids, const std::vector<int>& counts) {
    EXPECT_EQ(ids.size(), counts.size());
    // A reward's id has to equal the number of its ItemType, because the code turns one into the
    // other directly.
    for (const int id : ids) EXPECT_EQ(RewardData::Instance().GetItemType(id), ItemType{id});
    for (const int count : counts) EXPECT_GT(count, 0);
  }

  static void ExpectItemGroups(const std::vector<std::string>& ids) {
    EXPECT_FALSE(ids.empty());
    // An id that isn't a number makes value() throw, which fails the test instead of skipping the
    // group.
    for (const auto& id : ids) EXPECT_GT(ItemGroupData::Instance().GetGroupLen(ParseInt(id).value()), 0);
  }

  static void ExpectRoad(int id) { EXPECT_GE(RoadData::Instance().GetPointList(id).size(), 4); }

  /// The templates that the race builds the road and the scenery from.
  static void ExpectLooks(const std::string& road, const std::string& scenery) {
    const std::pair<std::string, const char*> looks[] = {{"Road/" + road, "RoadModel"},
                                                         {"Environment/" + scenery, "Scenery"}};
    for (const auto& [name, component] : looks) {
      // Expanded is asked only for a template that exists; a missing one becomes null and is
      // reported below together with its name.
      const Json* look = Templates::Exists(name) ? Templates::Expanded(name) : nullptr;
      EXPECT_TRUE(look && look->Has(component)) << "no " << component << " in a template named " << name;
    }
  }

  // Reads the offer from whichever edition is loaded, so InitData has to be called first.
  void CheckOffer(PayType offer) const {
    auto& offers = PayJsonData::Instance();
    ExpectTexts({offers.GetGiftTitle(offer), offers.GetButtonText(offer)});
    ExpectSprites(offers.GetGiftItemsIconArr(offer));
    ExpectSprites({offers.GetPropsCostIcon(offer), offers.GetCloseBtSprite(offer)});
    EXPECT_LE(offers.GetGiftItemsTypeArr(offer).size(), 4);
    EXPECT_GT(offers.GetNowBuyOnClickArea(offer).y, 0);
    // A product above zero means that neither factor is zero, so one check covers both values; the
    // same trick is used for other pairs below.
    EXPECT_GT(offers.GetHint1FontSize(offer) * offers.GetHint2FontSize(offer), 0);
    EXPECT_GT(offers.GetHintText1Color(offer).a * offers.GetHintText2Color(offer).a, 0);
    // The offers' document and the pay table both store this code, and they have to agree.
    EXPECT_EQ(offers.GetGiftID(offer), PayData::Instance().GetPayCode(offer));
    EXPECT_GE(CommerceRules::GetDisplayPrice(offer), 0);
    // An offer may not wait for a level or a sign-in day beyond the end of its table.
    for (const int level : offers.GetLevelsArrayToShow(offer)) EXPECT_LE(level, LevelData::Instance().GetDataRow());
    for (const int day : offers.GetSignInDaysToShow(offer)) EXPECT_LE(day, SignInData::Instance().GetDataRow());
    for (const auto number :
         {&PayJsonData::GetParameterA, &PayJsonData::GetMinLevelToShow, &PayJsonData::GetMaxRoleLevelToShow}) {
      EXPECT_GE((offers.*number)(offer), 0);
    }
    // Either value is fine for a flag. The calls are made so that an unreadable one gets logged,
    // which TearDown turns into a failure.
    for (const auto flag : {&PayJsonData::GetLevelLimitActiveState, &PayJsonData::GetDateLimitActiveState,
                            &PayJsonData::GetNeedShowCancelBt, &PayJsonData::GetHintText1ActiveState,
                            &PayJsonData::GetHintText2ActiveState, &PayJsonData::GetDescText1ActiveState,
                            &PayJsonData::GetDescText2ActiveState}) {
      (offers.*flag)(offer);
    }
  }

 private:
  std::set<std::string> sprites_;
};

TEST_F(ShippedData, Heroes) {
  EXPECT_EQ(ModelData::Instance().GetUseModelDataCount(), 5);
  ForEachRow<ModelData>(150, [&](auto& heroes, int id) {
    ExpectTexts({heroes.GetName(id), heroes.GetDesc(id), heroes.GetLevelSkill(id), heroes.GetLevelSkillDesc(id)});
    ExpectSprites({heroes.GetPlayerIcon(id), heroes.GetRoleIcon(id), heroes.GetLevelSkillIcon(id)});
    for (const auto& sound : {heroes.GetZerandorSound(id), heroes.GetChangeSound(id)}) {
      EXPECT_TRUE(AudioClip::Load("Audio/" + sound)) << sound;
    }
    // Hero types start at 1 and the character list at 0, so hero 1 is found at index 0.
    EXPECT_EQ("Heroes/" + heroes.GetPrefabName(id), GameGUI::Instance().character.at(IDTool::GetModelType(id) - 1));
    EXPECT_THAT(heroes.GetUpgradeCostType(id), AnyOf("Coin", "Jewel"));
    // Holds in both directions: the first hero's first level costs nothing, and any other row has
    // to have a price.
    EXPECT_EQ(heroes.GetUpgradeCost(id) > 0, id != 101);
    EXPECT_LE(heroes.GetSkillLevel(id), heroes.GetMaxLevel(id));
    EXPECT_GT(heroes.GetOppRunSpeed(id) * heroes.GetOppAcceleration(id), 0);
    // The top level has no next one to compare with, so the upgrade values are left unread.
    if (IDTool::GetModelLevel(id) == heroes.GetMaxLevel(id)) return;
    EXPECT_GT(heroes.GetNextRunSpeed(id), heroes.GetRunSpeed(id));
    EXPECT_GT(heroes.GetNextAcceleration(id), heroes.GetAcceleration(id));
    EXPECT_GT(heroes.GetNextShapeTime(id), heroes.GetShapeTime(id));
  });
}

TEST_F(ShippedData, StoryLevels) {
  ForEachRow<LevelData>(40, [&](auto& levels, int id) {
    ExpectRewards(levels.GetDropItemRewardIdList(id), levels.GetDropItemRewardIdListCount(id));
    EXPECT_THAT(levels.GetMissionIdList(id), SizeIs(3));
    EXPECT_THAT(levels.GetMissionNumList(id), SizeIs(3));
    // Called for its parsing alone; a mission that doesn't exist or can't be read shows up in the
    // log.
    for (const int mission : levels.GetMissionIdList(id)) MissionData::Instance().GetMissionType(mission);
    for (const int star : {1, 2, 3}) ExpectTexts({levels.GetLevelAwardStarStr(star, id)});
    EXPECT_GT(levels.GetAheadDis(id) * levels.GetLastDis(id) * levels.GetLevelTotalTime(id), 0);
    ExpectSprites({levels.GetLevelIcon(id)});

    // A story level and its race share the same id, so one walk checks the rows of both tables
    // together.
    const auto& races = GameLevelData::Instance();
    ExpectItemGroups(races.GetGroupIDList(id));
    ExpectRoad(ParseInt(races.GetRoadPointID(id)).value());
    ExpectLooks(races.GetRoadModelName(id), races.GetSceneType(id));
    // The map takes its landmark from the scenery's name, so a new scenery needs a sprite with
    // this prefix.
    ExpectSprites({"map_landmark_" + races.GetSceneType(id)});
    const std::string mode = races.GetGameLevelModel(id);
    EXPECT_THAT(mode, AnyOf("Rank", "DualMeet", "Weedout", "LimitTime"));
    // A race against the clock needs a limit of at least one second; for the other modes zero is
    // allowed.
    EXPECT_GE(races.GetUseTime(id), mode == "LimitTime" ? 1 : 0);
    EXPECT_GT(races.GetCircleCount(id), 0);
    EXPECT_GE(races.GetOpponentList(id).size(), 2);
    for (const int opponent : races.GetOpponentList(id)) EXPECT_GT(ModelData::Instance().GetOppRunSpeed(opponent), 0);
  });
  ForEachRow<MissionData>(8, [&](auto& missions, int id) {
    ExpectTexts({missions.GetDesc(id), missions.GetGameDes(id)});
    ExpectSprites({missions.GetIcon(id)});
  });
}

TEST_F(ShippedData, EveryStoryRaceLastsOneToTwoMinutesAndEveryTimeLimitIsTight) {
  ForEachRow<GameLevelData>(40, [](auto& races, int id) {
    // Timed with the hero of a player who keeps up, so a change to hero speeds, lap counts or road
    // points can break this for a level that wasn't touched.
    const float seconds = RaceSeconds(id, ModelData::Instance().GetRunSpeed(KeptUpHeroId(id)));
    EXPECT_THAT(seconds, AllOf(Ge(kShortestRaceSeconds), Le(kLongestRaceSeconds)));
    if (races.GetGameLevelModel(id) != "LimitTime") return;
    // A race of 80 seconds may have a limit from 80 to 96: a shorter one couldn't be met even at
    // full speed, a longer one exceeds kLoosestTimeLimit.
    EXPECT_THAT(static_cast<float>(races.GetUseTime(id)), AllOf(Ge(seconds), Le(seconds * kLoosestTimeLimit)));
  });
}

TEST_F(ShippedData, Tracks) {
  ForEachRow<RoadData>(8, [](auto&, int id) { ExpectRoad(id); });
  ForEachRow<ItemGroupData>(20, [](auto& groups, int id) {
    const auto items = groups.GetContentList(id);
    // The items of a group have to be listed by their position along z; equal positions are fine.
    EXPECT_TRUE(std::ranges::is_sorted(items, {}, [](auto& item) { return item.pos.z; }));
    for (const auto& item : items) {
      // The table writes the name with a capital and TemplateOf expects a small first letter, so
      // "Coin" would be looked up as "coin".
      GameGUI::Instance().TemplateOf(ToLower(item.prefabName.substr(0, 1)) + item.prefabName.substr(1));
    }
  });
  // No table walked here lists this group, so it is checked by its id.
  ExpectItemGroups({"5000"});
  ExpectItemGroups(WuJingConfigData::Instance().GetIDList());
  EXPECT_GT(WuJingConfigData::Instance().GetJewelCountByDistance(1e6f), 0);
  ForEachRow<WuJingScenepathData>(5, [](auto& courses, int id) {
    ExpectLooks(courses.GetPathModelName(id), courses.GetSceneName(id));
    ExpectRoad(courses.GetPathID(id));
    // Leaves room for at least one full reduction above the minimum: with 10 at the start, a
    // minimum of 4 and steps of 1, 10 > 5 holds.
    EXPECT_GT(courses.GetInitTime(id), courses.GetMinTime(id) + courses.GetReduceTime(id));
  });
}

TEST_F(ShippedData, PropsAndRewards) {
  // The rates are summed over the whole walk and compared with 1 afterwards. Adding or changing a
  // prop therefore means adjusting the others, for the player and the opponents separately.
  float playerRates = 0;
  float opponentRates = 0;
  ForEachRow<PropConfigData>(18, [&](auto& props, int id) {
    ExpectSprites({props.GetIconName(id)});
    EXPECT_GE(props.GetAddCoin(id) + props.GetSkillTime(id) + props.GetVertigoTime(id), 0);
    playerRates += props.GetPropRate(id);
    opponentRates += props.GetNPCPropRate(id);
  });
  // The tolerance absorbs the rounding that builds up when many floats are added.
  EXPECT_NEAR(playerRates, 1, 1e-4);
  EXPECT_NEAR(opponentRates, 1, 1e-4);
  for (const ItemType item : {ItemType::FlyBomb, ItemType::ProtectShield, ItemType::SpeedUp}) {
    // ParseInt gives an optional, and an empty one compares as less than any number, so an
    // unreadable cost fails here too.
    EXPECT_GT(ParseInt(BuySkillData::Instance().GetCost(item)), 0);
    EXPECT_GT(PlayerData::Instance().GetItemNum(item), 0) << "the tutorial needs one";
  }
  ForEachRow<RewardData>(19, [&](auto& rewards, int id) {
    ExpectTexts({rewards.GetName(id)});
    ExpectSprites({rewards.GetIconName(id)});
    EXPECT_GE(PlayerData::Instance().GetItemNum(rewards.GetItemType(id)), 0);
    // The count is a dummy; what matters is that the row's id matches its own ItemType.
    ExpectRewards({id}, {1});
  });
  ForEachRow<StrengthData>(3, [&](auto& packs, int id) {
    ExpectSprites({packs.GetTypeName(id)});
    EXPECT_THAT(packs.GetItemType(id), AnyOf(ItemType::Coin, ItemType::Jewel));
    // Neither the amount in a pack nor its price may be zero.
    EXPECT_GT(packs.GetCount(id) * packs.GetCostCount(id), 0);
  });
  const auto& gift = CommonGiftAwardData::Instance();
  ExpectSprites(gift.GetAwardIconName(1));
  EXPECT_EQ(gift.GetAwardType(1).size(), gift.GetAwardCount(1).size());
}

TEST_F(ShippedData, Goals) {
  ForEachRow<AchievementData>(36, [&](auto& table, int id) {
    ExpectTexts({table.GetTitleName(id), table.GetDesc(id)});
    ExpectSprites({table.GetIconName(id)});
    ExpectRewards(table.GetRewardIdArr(id), table.GetRewardCountArr(id));
    // Ids run in groups of three levels: check type 1 holds the ids 1 to 3, and type 2 at level 3
    // gives (2 - 1) * 3 + 3 = 6. The comparison with id - 1 below depends on this order.
    EXPECT_EQ((table.GetCheckType(id) - 1) * 3 + table.GetLevel(id), id);
    // The row before a first level belongs to another check type, or doesn't exist, so there is
    // nothing to compare.
    if (table.GetLevel(id) == 1) return;
    EXPECT_GT(table.GetTargetNum(id), table.GetTargetNum(id - 1));
    EXPECT_EQ(table.GetIsCumulative(id), table.GetIsCumulative(id - 1));
  });
  ForEachRow<DailyMissionData>(5, [&](auto& missions, int id) {
    ExpectTexts({missions.GetMissionName(id), missions.GetMissionDes(id)});
    ExpectSprites({missions.GetMissionIcon(id)});
    // Ids 1 and 2 are of type 0, ids 3 and 4 of type 1, and from 5 on the type stays at 2.
    EXPECT_EQ(ParseEnum<DailyMissionType>(missions.GetMissionType(id)), DailyMissionType{std::min((id - 1) / 2, 2)});
    const auto [reward, count] = RewardAmount::Parse(missions.GetMissionReward(id));
    // The product is positive only if neither the count nor the target is zero.
    ExpectRewards({reward}, {count * missions.GetMissionTarget(id)});
  });
  ForEachRow<SignInData>(7, [](auto& days, int id) {
    std::vector<int> rewards;
    for (const auto& entry : days.GetRewardIdArr(id)) {
      // An entry is either a reward alone or a hero and a reward joined by ^. The reward comes
      // last in both forms, so back() finds it.
      const auto heroAndReward = ConvertTool::StringToAnyTypeArray<int>(entry, '^');
      if (heroAndReward.size() > 1) ExpectTexts({ModelData::Instance().GetName(heroAndReward[0])});
      rewards.push_back(heroAndReward.back());
    }
    ExpectRewards(rewards, days.GetRewardCountArr(id));
  });
  for (const auto& [step, name] : EnumMembers<UIGuideType>()) {
    const auto& bubbles = GuideTextData::Instance();
    const int id = static_cast<int>(step);
    // In a fresh profile each tutorial step is still pending, and each needs a bubble that is
    // switched on.
    EXPECT_TRUE(PlayerData::Instance().GetUIGuideState(step) && bubbles.GetIsShow(id)) << name;
    ExpectTexts({bubbles.GetText(id)});
    // A bubble may be mirrored by a scale of -1 but not stretched.
    EXPECT_EQ(std::abs(bubbles.GetXScale(id)), 1);
    // Keeps the bubble within 400 units of its origin.
    EXPECT_LT(glm::length(bubbles.GetPosition(id)), 400);
  }
}

TEST_F(ShippedData, Activities) {
  ForEachRow<ActivityData>(4, [&](auto& table, int id) {
    ExpectTexts({table.GetTitle(id), table.GetDesc(id)});
    ExpectSprites({table.GetIconName(id)});
    table.GetUISceneModuleType(id);
  });
  ForEachRow<LuckyNumbersData>(4, [](auto& table, int id) {
    ExpectRewards({table.GetAwardType(id)}, {table.GetAwardCount(id)});
    // Rows are numbered from 1 and the enum from 0.
    EXPECT_EQ(table.GetLuckyNumbersType(id), LuckyNumbersType{id - 1});
  });
  ForEachRow<GamePlayingActivityData>(4, [](auto& stages, int id) {
    // The last row has no following score to compare with, and its award isn't checked either.
    if (id == stages.GetDataRow()) return;
    ExpectRewards({stages.GetAwardType(id)}, {stages.GetAwardCount(id)});
    EXPECT_LT(stages.GetScore(id), stages.GetScore(id + 1));
  });
  ForEachRow<ClearanceRedPaperData>(5, [](auto& table, int id) {
    ExpectRewards(table.GetAwardType(id), table.GetAwardCount(id));
    // The target has to lie below the last story level, not on it.
    EXPECT_LT(ParseInt(table.GetTargetLevel(id)).value(), LevelData::Instance().GetDataRow());
  });
  ForEachRow<ConvertCenterData>(3, [&](auto& table, int id) {
    ExpectSprites({table.GetTargetIcon(id), table.GetMaterialIcon(id)});
    // Exchanging an item for itself would be pointless, so source and target have to differ.
    EXPECT_NE(table.GetItemType(id), table.GetFruitItemType(id));
    EXPECT_GT(table.GetMaterialCount(id), 0);
  });
  // Read as a plain CSV file rather than through a table class, so ids and cells are text here and
  // have to be parsed by the test. The ids start at 0, unlike the rows of the other tables.
  const CsvTable wheel(Assets::ReadText("Data/TurnplateData").value());
  EXPECT_THAT(wheel.Ids(), testing::ElementsAre("0", "1", "2", "3", "4", "5", "6", "7"));
  for (const auto& sector : wheel.Ids()) {
    ExpectSprites({std::string(wheel.Cell("SpriteName", sector).value())});
    const auto prize = wheel.Cell("ItemType", sector).value();
    // HuaFei is accepted by name before the enum is tried, so it needs no ItemType of its own.
    EXPECT_TRUE(prize == "HuaFei" || ParseEnum<ItemType>(prize)) << prize;
    EXPECT_GT(ParseInt(wheel.Cell("AwardCount", sector).value()), 0);
  }
}

TEST_F(ShippedData, OffersOfEveryEdition) {
  for (const auto& [edition, editionName] : EnumMembers<PayVersionItemType>()) {
    // Switches the shared document, so the offer and shop checks below answer for this edition
    // until the next turn of the loop.
    PayJsonData::Instance().InitData(editionName);
    // An edition without a document of its own would fall back to LiBaoBai's, and the version
    // would give that away.
    EXPECT_EQ(PayJsonData::Instance().GetProperty("Version"), Json(editionName));
    EXPECT_GE(PayJsonData::Instance().GetFreeRebornTimes(), 0);
    for (const auto& [offer, offerName] : EnumMembers<PayType>()) {
      SCOPED_TRACE(fmt::format("{} of {}", offerName, editionName));
      EXPECT_EQ(PayData::Instance().GetPayType(offer), offer);
      CheckOffer(offer);
    }
    // A shop row takes its count from the offer it sells, so the shop is walked again for each
    // edition.
    ForEachRow<ShopData>(4, [&](auto& shop, int id) {
      ExpectSprites({shop.GetGiftIcon(id), shop.GetIconName(id)});
      EXPECT_GT(shop.GetCount(id), 0);
    });
  }
}

}  // namespace
}  // namespace Marbeck
