#include "tests/play/play_test.h"
#include "tools/driver/commands.h"

namespace Marbeck {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverLanguage : public PlayTest {
 protected:
  std::string Run(std::string_view line) { return RunCommand(*driver, line); }
};

TEST_F(DriverLanguage, ReachesTheLoginBoxAndTypesIntoIt) {
  EXPECT_THAT(Run("until AccountLogin 1"), StartsWith("error timed out"));
  EXPECT_EQ(Run("until AccountLogin 5"), "ok");
  EXPECT_EQ(Run("wait 0.5"), "ok");
  EXPECT_EQ(Run("state"), R"(ok {"scene":"UIScene","module":"AccountLogin","loading":false})");
  EXPECT_THAT(Run("buttons"), HasSubstr(R"({"name":"LoginButton","x":)"));
  EXPECT_EQ(Run("tap EmailInput"), "ok");
  EXPECT_EQ(Run("type ace@example.com"), "ok");
  EXPECT_THAT(Run("texts"), HasSubstr("ace@example.com"));
}

TEST_F(DriverLanguage, RefusesWhatItCannotDo) {
  for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "until Attic 1", "tap Nothing",
                           "drag 1 2 3", "back now", "autopilot maybe", "patch [", "open GamePause"}) {
    EXPECT_THAT(Run(line), StartsWith("error ")) << line;
  }
}

TEST_F(DriverLanguage, APatchedProfileReachesTheLobbyAndOutlastsARestart) {
  EnterLobby(R"({"Item": {"Coin": 4321}})");
  Restart();
  ReturnToLobby();
  EXPECT_EQ(Count(ItemType::Coin), 4321);
  EXPECT_EQ(Count(ItemType::Strength), 10);
}

}  // namespace
}  // namespace Marbeck
