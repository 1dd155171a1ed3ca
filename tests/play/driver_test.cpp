/*
 * Sends the game text commands and checks both the reply and what changed in the game. Run passes
 * a line to the command interpreter together with the fixture's driver, and Answer turns the part
 * after "ok" into JSON. Replies start with "ok" or "error", so a refusal is an ordinary string
 * rather than an exception. The commands of a test share one game, so a line acts on the screen
 * that the lines before it have left, and the order of the lines matters.
 */
#include "platform/core/time.h"
#include "platform/render/bitmap.h"
#include "platform/render/screen.h"
#include "tests/play/race_play_test.h"
#include "tools/driver/commands.h"
#include "ui/audio/audio_manger.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class DriverLanguage : public RacePlayTest {
 protected:
  std::string Run(std::string_view line) { return RunCommand(*driver, line); }
  /// The JSON after "ok".
  Json Answer(std::string_view line) {
    // A reply without the prefix fails the expectation but does not end the test. The parser then
    // gets an empty text, and if that yields nothing, the caller goes on with a default Json.
    const std::string answer = Run(line);
    EXPECT_THAT(answer, StartsWith("ok ")) << line;
    return Json::Parse(answer.starts_with("ok ") ? answer.substr(3) : "").value_or(Json());
  }
  /// Whether the picture has the window's size and more than one colour.
  static bool ShowsTheWindow(const std::filesystem::path& file) {
    // A file that can't be loaded counts as a wrong picture, as does one of another size.
    // Comparing with the first pixel catches a window that was saved in a single flat colour.
    const auto picture = Bitmap::LoadPng(file);
    if (!picture || picture->width != Service<Screen>().width || picture->height != Service<Screen>().height) {
      return false;
    }
    return std::ranges::any_of(picture->pixels, [&](Pixel pixel) { return pixel != picture->pixels.front(); });
  }
};

TEST_F(DriverLanguage, ReachesTheLoginBoxAndTypesIntoIt) {
  // The login box must still be missing when the first limit of 1 runs out, and must appear within
  // the 5 of the second. A faster start-up would therefore fail the first line.
  EXPECT_THAT(Run("until AccountLogin 1"), StartsWith("error timed out"));
  EXPECT_EQ(Run("until AccountLogin 5"), "ok");
  EXPECT_EQ(Run("wait 0.5"), "ok");
  EXPECT_EQ(Run("state"), R"(ok {"scene":"UIScene","module":"AccountLogin","loading":false})");
  EXPECT_THAT(Run("buttons"), HasSubstr(R"({"name":"LoginButton","x":)"));
  // The type command names no field, so the tap that chooses one has to come first.
  EXPECT_EQ(Run("tap EmailInput"), "ok");
  EXPECT_EQ(Run("type ace@example.com"), "ok");
  EXPECT_THAT(Run("texts"), HasSubstr("ace@example.com"));
}

TEST_F(DriverLanguage, EachCommandAnswersAndTakesEffect) {
  EnterLobby(R"({"CurrentChallengeLevel": 12})");
  // Reading the statistics starts a new count. This call discards the frames spent on entering the
  // lobby, so the next reading covers the wait alone: 30 frames for 1 second of game time.
  Answer("stats");
  const double gameTime = Time::Now();
  EXPECT_EQ(Run("wait 1"), "ok");
  EXPECT_NEAR(Time::Now() - gameTime, 1, 1e-6);
  const Json stats = Answer("stats");
  std::vector<std::string> keys;
  for (const auto& [key, value] : stats.Members()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("frames", "mean_ms", "p99_ms", "draws", "triangles"));
  EXPECT_EQ(stats["frames"].AsInt(), 30);
  EXPECT_GT(stats["mean_ms"].AsDouble(), 0);
  EXPECT_EQ(Answer("stats")["frames"].AsInt(), 0) << "counted since the last call";

  EXPECT_EQ(Run("open Setting"), "ok");
  Until(Setting);
  EXPECT_EQ(Run("urls"), "ok []");
  // Both positions are taken while the settings are open, because the table below builds its
  // command lines from them before the first step runs.
  const Vec2 privacy = Driver::Locate("PrivacyButton").value();
  const Vec2 music = Driver::Locate("MusicValueBar").value();
  const double wallClock = Time::Wall();
  const std::filesystem::path picture = folder.Path() / "lobby.png";
  // The steps run in this order on one game: the tap and the drag need the settings box, "back"
  // then closes it, and "resume" undoes "suspend". The clock's tolerance of 1 also has to cover
  // the time that the earlier steps take.
  const std::pair<std::string, std::function<bool()>> steps[] = {
      {fmt::format("tap {} {}", privacy.x, privacy.y), [this] { return driver->Urls().size() == 1; }},
      // A tap would set the volume where the drag starts, half way.
      {fmt::format("drag {} {} {} {}", music.x, music.y, music.x - 300, music.y),
       [] { return AudioManger::Instance().MusicVolume() == 0; }},
      {"back", [this] { return driver->WaitForModule(MainInterface, 1); }},
      {"host SetTelephoneNumber 555 0100", [] { return PlatformSetting::Instance()->telephoneNumber == "555 0100"; }},
      {"clock 90", [&] { return std::abs(Time::Wall() - wallClock - 90) < 1; }},
      {"suspend", [this] { return driver->GetRuntime().IsPaused(); }},
      {"resume", [this] { return !driver->GetRuntime().IsPaused(); }},
      {"shot " + picture.string(), [&] { return ShowsTheWindow(picture); }},
  };
  for (const auto& [line, hasTakenEffect] : steps) {
    EXPECT_EQ(Run(line), "ok") << line;
    EXPECT_TRUE(hasTakenEffect()) << line;
  }
  // The tap's check has already read this list, so reading it does not empty it.
  EXPECT_THAT(Run("urls"), MatchesRegex(R"(ok \["[^"]+/privacy"\])"));
  EXPECT_EQ(Run("profile"), "ok " + Player().ExportJson());
  EXPECT_EQ(Answer("profile")["MusicVolume"].AsFloat(1), 0);

  StartQuietRace(kRankLevel);
  const float offset = Car().xOffset;
  EXPECT_EQ(Run("hold SteerLeft 0.5"), "ok");
  EXPECT_GT(Car().xOffset, offset + 1);
  Props().GetProp(PropId(PropType::Mine));
  EXPECT_EQ(Run("autopilot on"), "ok");
  Wait(1);
  EXPECT_EQ(Props().curHavePropId, 0) << "the autopilot used its prop";
  // The second half is the counterpart of the first: the same prop and the same wait, but with the
  // autopilot off the prop must still be held.
  Props().GetProp(PropId(PropType::Mine));
  EXPECT_EQ(Run("autopilot off"), "ok");
  Wait(1);
  EXPECT_NE(Props().curHavePropId, 0);
}

TEST_F(DriverLanguage, RefusesWhatItCannotDo) {
  // Covers an empty line, an unknown command, missing, surplus and malformed arguments, and names
  // that can't be found. "nan" has a case of its own since many number parsers accept it.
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
  // The patch names only Coin inside Item. Strength still reads 10, so a patch is merged into the
  // nested object instead of replacing it.
  EXPECT_EQ(Count(ItemType::Strength), 10);
}

}  // namespace
}  // namespace Marbeck
