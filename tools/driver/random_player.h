#pragma once

#include <functional>
#include <string>

#include "tools/driver/playthrough.h"
#include "tools/support/dice.h"

namespace Marbeck {

/// Does to a running game whatever a player could, at random and without patience.
class RandomPlayer {
 public:
  /// Is told each action before it is taken.
  using Journal = std::function<void(const std::string& line)>;

  RandomPlayer(Playthrough& game, std::uint64_t seed, Journal journal = {});

  /// One action and a moment's rest. A game that has been quit is started again first.
  void Act();
  /// Looks for the idle lobby or a running race, as a lost player would. Abandons the game if there is no way there.
  void FindWayBack();
  /// From the lobby into the next level, and on for a while or to its end.
  void RunRace();

 private:
  struct Action {
    int weight;
    void (RandomPlayer::*take)();
  };

  void TapButton();
  void TapTwice();
  void TapTwoAtOnce();
  void TapAnywhere();
  void Hold();
  void Drag();
  void Type();
  void PressKey();
  void PressBack();
  void Rest();
  void Suspend();
  void MoveClock();
  void PayCheckout();
  void Drive();
  void HeadForRace();
  void LogIn();
  void Restart();

  bool IsAtHome();
  void StepBack();
  /// Taps the first of these that can be reached.
  bool TapFirstOf(std::initializer_list<std::string_view> names);
  EventSystem::TapTarget AnyButton();
  Vec2 AnyPixel();
  void Note(std::string_view action);
  Driver& GetDriver() { return *game_.driver; }

  Playthrough& game_;
  Dice dice_;
  Journal journal_;
};

}  // namespace Marbeck
