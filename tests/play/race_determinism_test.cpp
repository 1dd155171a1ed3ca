#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/props/prop_control.h"
#include "tools/driver/playthrough.h"

namespace Marbeck {
namespace {

/// Has opponents, traffic and mystery boxes.
constexpr int kLevel = 6;
constexpr double kRaceSeconds = 20;
/// Logging in takes as many frames as the back end needs, so every race is started at this later one.
constexpr std::int64_t kStartFrame = 300;

/// What a race came to.
struct Record {
  /// Each car's distance, offset and held prop after every step.
  std::vector<float> steps;
  int coins = 0;
  int propsUsed = 0;
  int draws = 0;
};

Record RaceWithAutopilot(std::uint64_t seed, bool render) {
  Playthrough game;
  game.EnterLobby(R"({"CurrentChallengeLevel": 12})");
  // Drawing in software is slow, so it begins with a second start, in a tiny window.
  game.options.settings.size = "400x240";
  game.options.runtime.seed = seed;
  game.options.render = render;
  game.Restart();
  game.ReturnToLobby();
  EXPECT_LT(Time::FrameCount(), kStartFrame);
  while (Time::FrameCount() < kStartFrame) game.driver->Frame();
  game.StartRace(kLevel);

  Record record;
  game.driver->GetRuntime().On(Phase::Physics).Connect(CarManager::Instance(), [&record] {
    for (const CarMove* car : CarManager::Instance()->carMoveList) {
      const auto heldProp = static_cast<float>(car->propCon->curHavePropId);
      record.steps.insert(record.steps.end(), {car->moveLen, car->xOffset, heldProp});
    }
  });
  game.driver->SetAutopilot(true);
  game.driver->TakeStats();
  game.Wait(kRaceSeconds);

  record.coins = GameData::Instance()->curCoin;
  record.propsUsed = GameData::Instance()->itemUseCount;
  record.draws = game.driver->TakeStats()["draws"].AsInt();
  return record;
}

TEST(RaceDeterminism, TheSameSeedAndInputGiveTheSameRaceDrawnOrNot) {
  const Record unseen = RaceWithAutopilot(7, false);
  const Record drawn = RaceWithAutopilot(7, true);
  ASSERT_EQ(unseen.draws, 0);
  ASSERT_GT(drawn.draws, 0);
  ASSERT_GT(unseen.propsUsed, 0);

  EXPECT_TRUE(drawn.steps == unseen.steps);
  EXPECT_EQ(drawn.coins, unseen.coins);
  EXPECT_FALSE(RaceWithAutopilot(8, false).steps == unseen.steps);
}

}  // namespace
}  // namespace Marbeck
