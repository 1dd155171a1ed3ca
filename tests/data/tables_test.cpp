/*
 * Checks how the data tables turn comma-separated text into typed answers, and what they return
 * when a row, a column or a value is absent or malformed. Most tests put a table's text in place
 * as an asset and query the table's shared instance; the local level table is written to a file
 * and refreshed instead. What a table logs is part of the expected result, so tests count messages
 * or check that there are none. The last test covers the scene singletons, which are looked up in
 * a scene and created on demand.
 */
#include "data/tables/game_level_data.h"
#include "data/tables/guide_text_data.h"
#include "data/tables/level_data.h"
#include "data/tables/model_data.h"
#include "data/tables/reward_data.h"
#include "data/tables/track_data.h"
#include "data/tables/wu_jing_data.h"
#include "data/tools/file_tool.h"
#include "data/tools/scene_singleton_base.h"
#include "platform/core/assets.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Tables : public RuntimeTest {
 protected:
  // The text is put in place before Instance() is asked for, so that a table which reads its asset
  // at that moment finds it.
  template <typename Table>
  static const Table& Load(std::string_view name, std::string text) {
    Assets::Override("Data/" + std::string(name), std::move(text));
    return Table::Instance();
  }
};

TEST_F(Tables, RowsEndAtAnyLineBreakAndOnlyIdsAreTrimmed) {
  // The text ends its rows with "\r\n", a lone "\r" and "\n" in turn. The row ",skipped," has an
  // empty id and is not counted, which leaves the rows 7 and "key". The cell "surplus" has no
  // column in the header and is ignored.
  const auto& table = Load<GuideTextData>(
      "GuideTextData", "Id,Text,Position\r\n 7 , a\\nb\\r\\nc ,p*10*20*0,surplus\r,skipped,\nkey,short\n");
  EXPECT_EQ(table.GetDataRow(), 2);
  // The id " 7 " is found as 7, but the text keeps its outer spaces. A written-out \n and a
  // written-out \r\n both become one line feed.
  EXPECT_EQ(table.GetText(7), " a\nb\nc ");
  EXPECT_EQ(table.GetPosition(7), Vec3(10, 20, 0));
  EXPECT_EQ(table.GetProperty("Text", "key"), "short");
  // The row "key" stops after two cells, so its Position is empty, and that is not logged.
  EXPECT_EQ(table.GetProperty("Position", "key"), "");
  EXPECT_THAT(logLines, IsEmpty());

  EXPECT_EQ(table.GetText(8), "");
  EXPECT_EQ(CountLogged("This File : Data/GuideTextData key : 8 and Text is missing!"), 1);
  // The header has no such column, which gives 0 and one error.
  EXPECT_EQ(table.GetXScale(7), 0);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Tables, HeroLevelsStayBetweenOneAndTheMaximum) {
  const auto& heroes = Load<ModelData>("ModelData",
                                       "Id,MaxLevel,RunSpeed,UpgradeCost,IsUse\n"
                                       "301,3,51,abc,True\n302,3,52,20,True\n303,3,53,30,True");
  // Hero 300 has its levels in rows 301 to 303. The id 300 has no row of its own and counts as
  // level 1, so its next level is row 302, while 303 is the maximum and stays its own next level.
  EXPECT_EQ(heroes.GetRunSpeed(300), 51);
  EXPECT_EQ(heroes.GetNextRunSpeed(300), 52);
  EXPECT_EQ(heroes.GetNextRunSpeed(301), 52);
  EXPECT_EQ(heroes.GetNextRunSpeed(303), 53);
  EXPECT_EQ(heroes.GetMaxRunSpeed(300), 53);
  EXPECT_EQ(heroes.GetZhaohuanCost(300), 0);
  // The message names the id that was asked for, 300, and not row 301, where the value stands.
  EXPECT_EQ(CountLogged("[ModelData] Invalid UpgradeCost. id=300 value='abc'. Using 0."), 1);
}

TEST_F(Tables, RewardsResolveThroughTheRewardTable) {
  // The other two tables hold only reward ids, so this one has to be loaded before they are
  // queried. An item type may be written as a name or as a number: the 2 of Gems reads as Jewel.
  Load<RewardData>("RewardData", "Id,Name,ItemType,IconName\n1,Coins,Coin,c\n2,Gems,2,j");
  // The 3 picks the column LevelAward3Star and the 4 picks the row. There "1=100" grows into name,
  // type, icon and amount: "Coins=Coin=c=100".
  EXPECT_EQ(Load<LevelData>("LevelData", "Id,LevelAward3Star\n4,1=100|2=5").GetLevelAwardStarStr(3, 4),
            "Coins=Coin=c=100|Gems=Jewel=j=5");
  // In "2*note" only the part before the star is the reward id, and the types come back in the
  // order of the ids.
  const auto& gift = Load<CommonGiftAwardData>("CommonGiftAwardData", "Id,RewardId\n1,2*note|1");
  EXPECT_THAT(gift.GetAwardType(1), ElementsAre(ItemType::Jewel, ItemType::Coin));
}

TEST_F(Tables, AnEndlessRunMustPassAThresholdToEarnItsJewels) {
  const auto& table = Load<WuJingConfigData>("WuJingConfigData", "Id,RewardDis,RewardJewelCount\n1,0|1000|2000,1|5|10");
  // A distance equal to a threshold has not passed it: 1000 still earns 1 jewel and 1001 earns 5.
  // Distance 0 gets the first reward all the same, and beyond 2000 the last one holds.
  for (const auto [distance, jewels] : {std::pair{0, 1}, {1000, 1}, {1001, 5}, {5000, 10}}) {
    EXPECT_EQ(table.GetJewelCountByDistance(distance), jewels) << distance;
  }
}

TEST_F(Tables, TrackItemsHaveDefaultsForWhatTheyLeaveOut) {
  // An item reads as name^position^rotation^scale^other. Coin stops after its rotation and Pad
  // leaves the later parts empty; both must come out with the same defaults.
  const auto& groups = Load<ItemGroupData>(
      "ItemGroupData", "Id,Content\n1,Coin^1*2*3^0.0* 0.0* 0.0* 1.0|Box^0*0*40^0*1*0*0^2*2*2^0&14|Pad^0*0*90^^\n2,");
  const auto items = groups.GetContentList(1);
  ASSERT_THAT(items, SizeIs(3));
  EXPECT_EQ(items[0].pos, Vec3(1, 2, 3));
  for (const auto& plain : {items[0], items[2]}) {
    EXPECT_TRUE(plain.rotate == kNoRotation && plain.scale == kOne && plain.otherInfo.empty()) << plain.prefabName;
  }
  EXPECT_EQ(items[1].rotate.y, 1);
  EXPECT_EQ(items[1].scale, Vec3(2));
  EXPECT_EQ(items[1].otherInfo, "0&14");
  // The length 90 is the z of Pad, the last and farthest item. Group 2 has no content and gives 0
  // with an error.
  EXPECT_EQ(groups.GetGroupLen(1), 90);
  EXPECT_EQ(groups.GetGroupLen(2), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("no content"));
}

TEST_F(Tables, TheLocalLevelTableIsCreatedEmptyAndReadWithEitherLineEnd) {
  auto& table = SelfLocalGameLevelData::Instance();
  EXPECT_FALSE(table.IsIDExist(1));
  // The header is read back from the file that the table made, so the rows below it fit the
  // table's own columns.
  const std::string header = FileTool::ReadFile(table.fileName, false).value();
  FileTool::createORwriteFile(table.fileName, header + "1,a\\nb,10|11,90,2,101,Rank,coast,coast,4\r\n2,,12,60,3,,,,,5");
  // The table was loaded before the file was rewritten and needs this to see the new rows.
  table.RefreshData();
  EXPECT_EQ(table.GetDataRow(), 2);
  // Here a written-out \n stays as it is, unlike in the guide texts.
  EXPECT_EQ(table.GetNode(1), "a\\nb");
  // The row ends in "\r\n", and the "\r" must not stick to its last cell.
  EXPECT_EQ(table.GetRoadPointID(1), "4");
  EXPECT_EQ(table.GetCircleCount(2), 3);
  EXPECT_THAT(logLines, IsEmpty());
}

struct Keeper : SceneSingletonBase<Keeper> {
  static constexpr std::string_view kFullName = "Marbeck.Keeper";
  void Init() override {}
};

using SceneSingleton = RuntimeTest;

TEST_F(SceneSingleton, IsFoundOrMadeAgainOnceDestroyed) {
  Scene::Create("Placed").Add<Keeper>();
  EXPECT_EQ(Keeper::Instance().Name(), "Placed");
  Keeper::Instance().Object().Destroy();
  // The frames let the destruction go through. After that no Keeper is left to find, and a new
  // object is made and named after kFullName.
  RunFrames();
  EXPECT_EQ(Keeper::Instance().Name(), "(Singleton)Marbeck.Keeper");
}

}  // namespace
}  // namespace Marbeck
