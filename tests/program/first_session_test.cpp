#include <fmt/format.h>

#include <csignal>
#include <ctime>

#include "app/settings.h"
#include "data/profile/profile_store.h"
#include "data/tools/des_code.h"
#include "platform/core/runtime.h"
#include "platform/host/desktop_host.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "tests/program/program_test.h"

namespace Marbeck {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kAccount = "pilot@example.com";
constexpr const char* kPassword = "Tail wind-42";

/// Keeps midnight, and with it a new day's missions, away from the test.
std::string ZoneWhereItIsNoon() {
  return fmt::format("TZ=TEST{:+}", std::time(nullptr) / 3600 % 24 - 12);
}

class RealProgram : public ProgramTest {
 protected:
  /// Runs an xdotool command chain, in which the game's window is %1.
  void Do(const Process::Words& words) const {
    Process::Words command{"env", display, "xdotool", "search", "--name", "^Zephyrun$"};
    command.insert(command.end(), words.begin(), words.end());
    Process xdotool(command);
    if (xdotool.WaitForEnd() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Output());
  }

  /// As the keyboard would, not as events sent to a window, which programs may ignore.
  void Keyboard(const Process::Words& words) const {
    Process::Words chain{words.front(), "--window", "0"};
    chain.insert(chain.end(), words.begin() + 1, words.end());
    Do(chain);
  }

  void Submit(const char* text) const {
    Keyboard({"type", text});
    Keyboard({"key", "Return"});
  }

  void MinimiseAndRestore() const { Do({"windowunmap", "--sync", "windowmap", "--sync", "windowfocus"}); }

  static std::string SaveName() { return ProfileStore::GetDataFileNameForAccount(kAccount); }

  /// How many props the save file says were used today.
  int SavedPropCount() const {
    const Runtime runtime({.dataDirectory = folder.Path(), .selfContained = true});
    ProvideDesktopHost({});
    Service<DesCode::Settings>().Keys = Settings::Load({.dataDirectory = folder.Path()}).value().saveIv;
    const Json save = Json::Parse(DesCode::ReadFile(SaveName()).value_or("")).value_or(Json());
    const std::string missionCounts = save["DailyMission"]["CurNum"].AsString();
    return ParseInt(Split(missionCounts, '|').front()).value_or(0);
  }

  void RegisterAndLogIn(Process& game) const {
    game.WaitFor("Login UI shown.");
    const auto clickRegister = [this] {
      Do({"windowfocus", "mousemove", "--window", "%1", "252", "176", "click", "1"});
    };
    game.WaitFor("Register button clicked.", clickRegister);
    Keyboard({"key", "Tab"});
    Submit(kAccount);
    Submit(kPassword);
    game.WaitFor("Registration succeeded.");
    Submit(kPassword);
    game.WaitFor("Login succeeded.");
  }

  /// The race stands still until it has been steered left, and again until it has been steered right. Only then comes
  /// the first prop, which the day's missions count. Nothing is saved during a race unless the window is minimised.
  void FollowTheTutorialToTheFirstProp(Process& game) const {
    game.WaitFor("[Host] StartLevel 1", [this] { Keyboard({"key", "Return"}); });
    const auto hasUsedAProp = [this] { return SavedPropCount() > 0; };
    game.WaitUntil("a prop to be used", hasUsedAProp, [this] {
      Keyboard({"key", "Left", "d", "space"});
      MinimiseAndRestore();
    });
  }

  static void QuitBy(int signal, Process& game) {
    game.Signal(signal);
    EXPECT_EQ(game.WaitForEnd(), 0) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("Saved user data to server before quit. code=200"));
    EXPECT_THAT(game.Output(), Not(HasSubstr("error: ")));
    EXPECT_THAT(game.Output(), Not(HasSubstr(kPassword)));
  }
};

TEST_F(RealProgram, ANewPlayerRegistersRacesQuitsAndFindsTheProgressAgain) {
  const std::string zone = ZoneWhereItIsNoon();
  Process first = Start({zone});
  RegisterAndLogIn(first);
  FollowTheTutorialToTheFirstProp(first);
  QuitBy(SIGINT, first);
  const int props = SavedPropCount();
  EXPECT_GT(props, 0);

  // Now only the back end knows of it.
  ASSERT_TRUE(std::filesystem::remove(folder.Path() / SaveName()));
  Process second = Start({zone});
  second.WaitFor("Loaded server user data.");
  QuitBy(SIGTERM, second);
  EXPECT_THAT(second.Output(), Not(HasSubstr("Login UI shown.")));
  EXPECT_EQ(SavedPropCount(), props);
}

}  // namespace
}  // namespace Marbeck
