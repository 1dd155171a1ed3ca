/*
 * Plays a new account from registration through the last level and one endless run, using the same
 * screens a player taps. The fixture listens to the game's log, and the lists it fills tell the
 * helpers when a race has ended and which levels are won. Each helper starts and ends in the
 * lobby, so the main loop can chain spending, resting and racing. A second test shows that missing
 * data does reach the complaint list.
 */
#include "data/profile/owned_heroes.h"
#include "data/tables/level_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/heroes/hero_purchase.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "tests/play/play_test.h"
#include "ui/audio/audio_manger.h"
#include "ui/global_const.h"
#include "ui/icons/data_sprite.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

constexpr int kFirstLevelAfterTutorial = 5;
// Caps wins and losses together, so a hero that keeps losing fails the test instead of looping
// forever.
constexpr int kMostRaces = 60;
constexpr double kRestSeconds = 3600;

/// A player who has nothing but the taps, the autopilot and time.
class Campaign : public PlayTest {
 protected:
  Campaign() {
    // The level is the last word of the line: one ending in " 7" yields 7, as stoi skips the
    // leading space. It throws if no number follows.
    driver->GetRuntime().logged.Connect([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning || line.find("is missing") != line.npos) complaints.push_back(line);
      if (line.starts_with("[Host] FinishLevel")) finished.push_back(std::stoi(line.substr(line.rfind(' '))));
      if (line.starts_with("[Host] FailLevel")) lost.push_back(std::stoi(line.substr(line.rfind(' '))));
    });
  }
  // The game logs as it quits, so it has to end before the lists do.
  ~Campaign() override { EXPECT_EQ(Quit(), 0); }

  int Races() const { return static_cast<int>(finished.size() + lost.size()); }
  bool HasFinished(int level) const { return std::ranges::count(finished, level) > 0; }

  /// Declines whatever opens by itself.
  void SettleInLobby() {
    const auto isHome = [this] {
      return GlobalConst::InLobby() && CurrentModule() == MainInterface && !driver->IsLoading();
    };
    // Something may still open just after the lobby appears, so the lobby counts as settled only
    // once it has stayed in front for 1.5 seconds.
    do {
      PlayOn(isHome);
    } while (driver->WaitUntil(std::not_fn(isHome), 1.5));
  }

  // A loss ends the race as well as a win, since either raises the count taken beforehand.
  void FinishRace() {
    const int races = Races();
    PlayOn([&] { return Races() > races && CurrentModule() == GameEndingScore && CanTap("CloseButton"); }, 900);
    Tap("CloseButton");
    SettleInLobby();
  }

  void SpendCoinsOnTheHero() {
    // The hero is looked up anew on each call because an upgrade changes the owned model id. An
    // unchanged id after a tap therefore means that nothing was bought.
    const auto canAfford = [] {
      const int hero = OwnedModelId(1);
      if (IDTool::GetModelLevel(hero) == ModelData::Instance().GetMaxLevel(hero)) return false;
      const HeroPrice price = HeroPrice::OfNextLevel(hero);
      return price.upgradeType == "Coin" && price.upgradeCount <= Count(ItemType::Coin);
    };
    if (!canAfford()) return;
    Tap("ZaohuanButton");
    Until(CharacterDetail);
    while (canAfford() && CurrentModule() == CharacterDetail) {
      const int hero = OwnedModelId(1);
      Tap("BuyButton");
      if (OwnedModelId(1) == hero) Abandon("The upgrade wasn't bought.");
    }
    Tap("BackButton");
    SettleInLobby();
  }

  void RestIfTired() {
    if (Count(ItemType::Strength) > 0) return;
    // The clock jumps an hour while the game is suspended, as if the player had put it away, and
    // stamina is awaited after it resumes.
    driver->SetSuspended(true);
    Time::MoveWallClock(kRestSeconds);
    driver->SetSuspended(false);
    ++rests;
    if (!driver->WaitUntil([] { return Count(ItemType::Strength) > 0; }, kPatienceSeconds)) Abandon("No stamina came.");
  }

  std::vector<std::string> complaints;
  std::vector<int> finished;
  std::vector<int> lost;
  int rests = 0;
};

TEST_F(Campaign, ANewAccountWinsEveryLevelAndPlaysAnEndlessRun) {
  Register();
  LogIn();
  PlayOn([] { return Player().GetCurrentChallengeLevel() == kFirstLevelAfterTutorial; }, 1500);
  PlayOn([] { return CurrentModule() == LevelInfo; });
  Tap("BackButton");
  Until(LevelSelect);
  Tap("BackButton");
  SettleInLobby();

  const int lastLevel = GlobalConst::MaxLevel();
  while (!HasFinished(lastLevel)) {
    ASSERT_LT(Races(), kMostRaces) << "lost: " << testing::PrintToString(lost);
    SpendCoinsOnTheHero();
    RestIfTired();
    FinishRace();
  }
  for (int level = 1; level <= lastLevel; ++level) EXPECT_GE(Player().GetLevelStarState(level), 1) << level;

  RestIfTired();
  Tap("ClassicGameButton");
  FinishRace();
  // An endless run is logged as level 0.
  EXPECT_TRUE(HasFinished(0));
  EXPECT_THAT(complaints, testing::IsEmpty());
  fmt::print("{} races, lost at levels {}; hero level {}, {} coins, {} diamonds; {} rests, {:.0f} s of play\n", Races(),
             testing::PrintToString(lost), IDTool::GetModelLevel(OwnedModelId(1)), Count(ItemType::Coin),
             Count(ItemType::Jewel), rests, Time::Now());
}

TEST_F(Campaign, AMissingCellSpriteOrClipWouldBeNoticed) {
  Until(AccountLogin);
  SceneObject& picture = Scene::Create("Picture");
  LevelData::Instance().GetProperty("NoSuchColumn", 1);
  picture.Add<Image>().SetSprite("no_such_sprite");
  SetIcon(picture, "no_such_icon");
  AudioManger::Instance().PlaySound("NoSuchClip");
  using testing::HasSubstr;
  // Exactly these four complaints must arrive, in this order, so a stray warning during startup
  // fails too.
  EXPECT_THAT(complaints, testing::ElementsAre(HasSubstr("NoSuchColumn"), HasSubstr("no_such_sprite"),
                                               HasSubstr("no_such_icon"), HasSubstr("NoSuchClip")));
}

}  // namespace
}  // namespace Marbeck
