/*
 * Turns one seed into a whole random game. Session::Play() draws the window, the host's messages,
 * the progress, the network's delays and the player's own seed from one Dice, so the order of the
 * draws matters: one added or moved changes what every seed plays. The log is checked after each
 * action, and now and then the player has to find the way back.
 */
#include "tools/random_player/session.h"

#include <fmt/ranges.h>

#include "online/commerce/velmora_wallet.h"
#include "platform/core/enum_names.h"
#include "tools/driver/samples.h"
#include "tools/support/scripted_transport.h"

namespace Marbeck {
namespace {

constexpr int kActionsBetweenChecks = 125;
constexpr int kMostAnswerDelay = 60;
constexpr const char* kSizes[] = {"800x480", "1024x768", "1560x720"};

/// The real back end, whose answers arrive at moments that the seed decides.
ScriptedTransport::Script SeededNetwork(Dice& dice) {
  return [&dice, network = std::shared_ptr(MakeCurlTransport())](const HttpRequest& request) {
    // Waits here until the real answer is complete, so its true timing never reaches the game.
    // About three answers in four get a delay of 1, the others one from the dice.
    const auto transfer = network->Start(request);
    while (!transfer->Response()) network->Advance(request.timeout);
    return ScriptedTransport::Answer{*transfer->Response(), dice.OneIn(4) ? dice.Range(1, kMostAnswerDelay) : 1};
  };
}

std::vector<HostMessage> AnyHost(PayVersionItemType edition, Dice& dice) {
  std::vector<HostMessage> messages{{"SetPayVersionType", std::to_string(static_cast<int>(edition))}};
  for (const char* name : kHostSwitches) messages.push_back({name, dice.OneIn(3) ? "false" : "true"});
  return messages;
}

std::string AnyProgress(Dice& dice) {
  constexpr int kWealths[] = {0, 3, 50, 5000, 5'000'000};
  const int level = dice.Range(2, 41);
  // One entry for each level below the current one: a player at level 5 has four.
  std::vector<int> stars(level - 1);
  for (int& count : stars) count = dice.Range(1, 4);
  std::vector<int> heroes;
  for (int hero = 1; hero <= 5; ++hero) {
    // Hero 1 is always owned, so there is at least one hero for SelectedModel to choose from. An
    // id is the hero's number times 100 plus a drawn part: hero 3 with 12 gives 312.
    if (hero == 1 || dice.OneIn(2)) heroes.push_back(hero * 100 + dice.Range(1, 31));
  }
  Json items;
  for (const auto& item : EnumMembers<ItemType>()) items.Set(item.name, dice.Among(kWealths));
  return Json::MakeObject({{"Item", items},
                           {"CurrentChallengeLevel", level},
                           {"LevelStarState", fmt::format("{}", fmt::join(stars, "|"))},
                           {"ModelState", fmt::format("{}", fmt::join(heroes, "|"))},
                           {"SelectedModel", dice.Among(heroes)},
                           {"IsUnlockWuJin", !dice.OneIn(4)}})
      .Dump();
}

}  // namespace

void Session::Play(const RandomPlayer::Journal& journal) const {
  // Has to outlive the game, since the network script keeps a reference to it and draws from it
  // with every request.
  Dice dice(seed);
  const auto editions = EnumMembers<PayVersionItemType>();
  const auto edition = editions[seed % editions.size()];
  // The second half of each round plays advanced accounts. With seven editions, seed 9 takes the
  // one at index 9 % 7 = 2 and is advanced, as 9 % 14 is at least 7.
  const bool isAdvanced = seed % kSeedsPerRound >= editions.size();

  DriverOptions options = Playthrough::DefaultOptions();
  options.settings.size = dice.Among(kSizes);
  options.runtime.seed = seed;
  if (verbose) options.runtime.printedLogLevel = LogLevel::Info;
  // The messages are drawn now, while the lambda is made, and not when the boot calls it.
  options.beforeBoot = [&dice, messages = AnyHost(edition.value, dice)] {
    ScriptedTransport::Install(SeededNetwork(dice));
    for (const HostMessage& message : messages) Service<HostMessages>().Send(message);
  };
  // ReportFailure() takes the journal's first line for the setting, so this must come before any
  // action is written.
  journal(fmt::format("{} account, edition {}, {}", isAdvanced ? "An advanced" : "A new", edition.name,
                      *options.settings.size));

  Playthrough game(options);
  RandomPlayer player(game, dice.Next(), journal);
  if (isAdvanced) {
    game.EnterLobby(AnyProgress(dice));
    if (!dice.OneIn(4)) VelmoraWalletItem::AddJewel(dice.Range(1, 200'000), "Gift", "");
  }
  for (int action = 1; action <= actions; ++action) {
    player.Act();
    // Falls on actions 125, 250 and so on, and on the last one, so that shorter sessions are
    // checked too.
    if (action % kActionsBetweenChecks == 0 || action == actions) player.FindWayBack();
    if (const auto errors = game.TakeErrors(); !errors.empty()) game.Abandon("An error was logged: " + errors.front());
  }
  // Quit() is evaluated first, so that errors logged while quitting are also found.
  if (game.Quit() != 0 || !game.TakeErrors().empty()) throw std::runtime_error("The game failed while it quit.");
}

}  // namespace Marbeck
