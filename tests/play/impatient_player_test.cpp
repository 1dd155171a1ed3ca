// What the random player has found: input that arrives between two screens.
#include "tests/play/play_test.h"
#include "tools/driver/samples.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

class ImpatientPlayer : public PlayTest {
 protected:
  ImpatientPlayer() { EnterLobby(R"({"Item":{"Coin":0,"Strength":10},"CurrentChallengeLevel":5})"); }
};

TEST_F(ImpatientPlayer, CannotPressABoxThatIsLeaving) {
  ShowModule(Shop);
  Until(Shop);
  ASSERT_TRUE(CanTap("NextCatalogPageButton"));
  driver->Back();
  // As when the box below is on the same layer.
  Service<EventSystem>().SetEventMask(kAllLayers);
  EXPECT_FALSE(CanTap("NextCatalogPageButton"));
}

TEST_F(ImpatientPlayer, CannotPauseARaceThatHasNotBegun) {
  StartSampleRace(5);
  Until(GamePlayerUI);
  driver->Back();
  EXPECT_EQ(CurrentModule(), GamePlayerUI);
}

}  // namespace
}  // namespace Marbeck
