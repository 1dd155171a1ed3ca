/*
 * Walks through the game at random, one weighted action at a time, and can find its way back to
 * the lobby or a running race from wherever it ends up. Its choices come from dice_, so the seed
 * decides them. Actions go through the driver or raise input events directly, and are noted in the
 * journal before they are taken, so the last entry tells what led to a failure. An action that
 * doesn't fit the moment, such as driving outside a race, becomes a tap on some button.
 */
#include "tools/driver/random_player.h"

#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

using enum UISceneModuleType;

constexpr double kSettleSeconds = 0.6;
// Limits both the waits for a button in Act and the steps in FindWayBack. At 0.6 seconds each, the
// waits add up to 72 seconds at most.
constexpr int kMostStepsBack = 120;
/// The autopilot has fingers 1 and 2.
constexpr int kOtherFinger = 3;

/// Pressed as often as the others, these would keep every walk from going deep.
constexpr std::string_view kFarReachingButtons[] = {"LogoutButton", "SureButton", "ClassicGameButton", "RestartButton",
                                                    "PauseButton"};
// The main account is listed twice, so it gets two logins out of three.
constexpr const char* kAccounts[] = {Playthrough::kAccount, Playthrough::kAccount, "wingman@example.com"};
// Among these are a number too large for 64 bits, format placeholders, markup, characters of
// several bytes and bytes that aren't valid UTF-8.
constexpr const char* kTexts[] = {
    "1",   "25",          "499.99",         "0",       "-3", "1e9", "99999999999999999999", "13800138000", " ",
    "a@b", "{} %s \\ \"", "<b>é漢字🏁</b>", "\xff\xc3"};
// In seconds, forwards and backwards. One day is listed twice and so comes up in two of nine
// moves.
constexpr double kClockMoves[] = {60, 301, 3600, 86400, 86400, 8 * 86400, 40 * 86400, -3600, -3 * 86400};

std::string Describe(const EventSystem::TapTarget& target) {
  return fmt::format("{} at {:.0f} {:.0f}", target.name, target.pixel.x, target.pixel.y);
}

}  // namespace

RandomPlayer::RandomPlayer(Playthrough& game, std::uint64_t seed, Journal journal)
    : game_(game), dice_(seed), journal_(std::move(journal)) {}

void RandomPlayer::Act() {
  // In thousandths.
  static constexpr Action kActions[] = {
      {600, &RandomPlayer::TapButton},  {50, &RandomPlayer::TapTwice}, {40, &RandomPlayer::TapTwoAtOnce},
      {30, &RandomPlayer::TapAnywhere}, {15, &RandomPlayer::Hold},     {40, &RandomPlayer::Drag},
      {25, &RandomPlayer::Type},        {40, &RandomPlayer::PressKey}, {60, &RandomPlayer::PressBack},
      {20, &RandomPlayer::Rest},        {20, &RandomPlayer::Suspend},  {10, &RandomPlayer::MoveClock},
      {15, &RandomPlayer::PayCheckout}, {30, &RandomPlayer::Drive},    {4, &RandomPlayer::HeadForRace},
      {1, &RandomPlayer::Restart}};

  // Nothing can be played once the app has asked to quit, so a new start comes before any other
  // action.
  if (GetDriver().GetRuntime().IsQuitRequested()) Restart();
  // The loading page and the countdowns get their share of the actions too, but not most of them.
  if (Driver::Buttons().empty() && dice_.OneIn(3)) {
    for (int waits = 0; waits < kMostStepsBack && Driver::Buttons().empty(); ++waits) game_.Wait(kSettleSeconds);
  }
  if (CurrentModule() == AccountLogin && dice_.OneIn(8)) return LogIn();

  const Action* action = kActions;
  // Takes each weight off the roll until the rest falls within one. A roll of 660 leaves 60 after
  // TapButton and 10 after TapTwice, which is below 40, so TapTwoAtOnce is taken. The weights must
  // add up to 1000, or a high roll would run past the table; a change to one has to be balanced by
  // another.
  for (int roll = dice_.Range(0, 1000); roll >= action->weight; ++action) roll -= action->weight;
  (this->*action->take)();
  // Two pauses in three stay within 0.1 seconds, about three frames, so the next action often
  // comes while the screen is still changing.
  game_.Wait(dice_.Range(0.0f, dice_.OneIn(3) ? 0.6f : 0.1f));
}

void RandomPlayer::FindWayBack() {
  for (int attempt = 0; !IsAtHome(); ++attempt) {
    // Checked only after IsAtHome has failed, so the result of the last step still counts.
    if (attempt == kMostStepsBack) game_.Abandon("There is no way back to the lobby or the race.");
    StepBack();
    game_.Wait(kSettleSeconds);
  }
}

void RandomPlayer::RunRace() {
  HeadForRace();
  // Home may turn out to be the lobby instead of a race, in which case Drive just taps a button.
  FindWayBack();
  Drive();
}

bool RandomPlayer::IsAtHome() {
  if (GetDriver().GetRuntime().IsQuitRequested()) Restart();
  if (GetDriver().IsLoading()) return false;
  if (CurrentModule() == MainInterface) return game_.CanTap("LevelGameButton");
  if (CurrentModule() != GamePlayerUI || !game_.CanTap("SteerLeft")) return false;
  // A race counts as home only if its clock advances during the wait; in a pause or a countdown
  // the two times are equal. This check therefore lets the game run on for 0.6 seconds.
  const Json before = GetDriver().State()["race"]["time"];
  game_.Wait(kSettleSeconds);
  return GetDriver().State()["race"]["time"] != before;
}

void RandomPlayer::StepBack() {
  if (GetDriver().IsLoading()) return;
  if (CurrentModule() == AccountLogin) return LogIn();
  // Quitting is no way back.
  if (CurrentModule() == ExitGame || dice_.OneIn(3)) return PressBack();
  if (!TapFirstOf({"GuideButton", "ContinueButton", "CloseButton", "CancelButton", "BackButton", "HomeTab"}))
    TapButton();
}

void RandomPlayer::TapButton() {
  const auto button = AnyButton();
  Note("tap " + Describe(button));
  GetDriver().Tap(button.pixel);
}

void RandomPlayer::TapTwice() {
  const auto button = AnyButton();
  Note("tap twice " + Describe(button));
  GetDriver().Tap(button.pixel);
  // The place isn't looked up again, so this tap hits whatever the first one has brought there.
  GetDriver().Tap(button.pixel);
}

void RandomPlayer::TapTwoAtOnce() {
  // Both are chosen before the finger goes down, and may be the same button. The held one needs a
  // finger number of its own, because the driver's tap uses finger 0.
  const auto held = AnyButton();
  const auto tapped = AnyButton();
  Note(fmt::format("hold {} and tap {}", Describe(held), Describe(tapped)));
  Service<Input>().pointer.Raise({PointerAction::Down, held.pixel, kOtherFinger});
  GetDriver().Tap(tapped.pixel);
  Service<Input>().pointer.Raise({PointerAction::Up, held.pixel, kOtherFinger});
}

void RandomPlayer::TapAnywhere() {
  const Vec2 pixel = AnyPixel();
  Note("tap " + Describe({"the screen", pixel}));
  GetDriver().Tap(pixel);
}

void RandomPlayer::Hold() {
  const auto button = AnyButton();
  Note("hold " + Describe(button));
  GetDriver().Hold(button.pixel, dice_.Range(0.2f, 1.0f));
}

void RandomPlayer::Drag() {
  const Vec2 from = dice_.OneIn(2) ? AnyButton().pixel : AnyPixel();
  const Vec2 to = AnyPixel();
  Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  GetDriver().Drag(from, to);
}

void RandomPlayer::Type() {
  const char* text = dice_.Among(kTexts);
  Note(fmt::format("type {}", text));
  // Half the time the old text is selected first, so that typing replaces it.
  if (dice_.OneIn(2)) Service<Input>().key.Raise(Key::SelectAll, KeyAction::Down);
  GetDriver().Type(text);
}

void RandomPlayer::PressKey() {
  const auto keys = EnumMembers<Key>();
  const auto [key, name] = dice_.Among(keys);
  Note(fmt::format("press {}", name));
  Service<Input>().key.Raise(key, KeyAction::Down);
  // The frame lets the game see the key held down before it is released.
  GetDriver().Frame();
  Service<Input>().key.Raise(key, KeyAction::Up);
}

void RandomPlayer::PressBack() {
  Note("back");
  GetDriver().Back();
}

void RandomPlayer::Rest() {
  Note("rest");
  game_.Wait(dice_.Range(0.5f, 3.0f));
}

void RandomPlayer::Suspend() {
  Note("suspend and resume");
  GetDriver().SetSuspended(true);
  // Moving the clock while suspended makes the game meet the jump in time as it resumes, like a
  // player who returns days later.
  if (dice_.OneIn(3)) MoveClock();
  game_.Wait(dice_.Range(0.0f, 0.3f));
  GetDriver().SetSuspended(false);
}

void RandomPlayer::MoveClock() {
  const double seconds = dice_.Among(kClockMoves);
  Note(fmt::format("move the clock by {} s", seconds));
  Time::MoveWallClock(seconds);
}

void RandomPlayer::PayCheckout() {
  if (GetDriver().Urls().empty()) return TapButton();
  Note("pay in the browser");
  // Takes the latest address and doesn't mark it as paid, so the same checkout can be paid more
  // than once.
  game_.PayInBrowser(GetDriver().Urls().back());
}

void RandomPlayer::Drive() {
  if (CurrentModule() != GamePlayerUI) return TapButton();
  const bool toTheEnd = dice_.OneIn(2);
  const bool steers = !dice_.OneIn(4);
  Note(fmt::format("{} {}", steers ? "drive" : "coast", toTheEnd ? "to the end" : "for a while"));
  GetDriver().SetAutopilot(steers);
  // Ends early when the race's screen is left. Otherwise it lasts 120 or 3 seconds, and in one
  // drive out of four nobody steers.
  GetDriver().WaitUntil([] { return CurrentModule() != GamePlayerUI; }, toTheEnd ? 120 : 3);
  GetDriver().SetAutopilot(false);
}

/// By chance alone, few walks would get through the three screens that lead to a race.
void RandomPlayer::HeadForRace() {
  const std::string level = fmt::format("LevelItem{}", game_.Player().GetCurrentChallengeLevel());
  for (int screen = 0; screen < 3; ++screen) {
    // On a plain way from the lobby the three rounds tap LevelGameButton, the level's item and
    // StartButton. Later screens come earlier in the list, so a button that leads further wins,
    // and a guide that asks for a press goes before them all.
    if (!TapFirstOf({"GuideButton", "StartButton", "ContinueButton", level, "LevelGameButton", "HomeTab"})) return;
    game_.Wait(kSettleSeconds);
  }
}

void RandomPlayer::LogIn() {
  const char* account = dice_.Among(kAccounts);
  Note(fmt::format("register and log in as {}", account));
  game_.Wait(kSettleSeconds);
  // Going back leaves the registration form if an earlier action opened it, since Register starts
  // from the login box.
  GetDriver().Back();
  // What was typed at random may have been a login, which is answered in the meantime.
  const auto canLogIn = [this] { return game_.CanTap("LoginButton"); };
  // Giving up quietly is fine here: the next action starts from whatever is on the screen.
  if (!GetDriver().WaitUntil(canLogIn, game_.kPatienceSeconds)) return;
  game_.Register(account);
  game_.LogIn(account);
}

void RandomPlayer::Restart() {
  Note("quit and start again");
  game_.Restart();
}

bool RandomPlayer::TapFirstOf(std::initializer_list<std::string_view> names) {
  const auto buttons = Driver::Buttons();
  for (const std::string_view name : names) {
    // The order of the names decides, not that of the buttons on the screen.
    const auto button = std::ranges::find(buttons, name, &EventSystem::TapTarget::name);
    if (button == buttons.end()) continue;
    Note("tap " + Describe(*button));
    GetDriver().Tap(button->pixel);
    return true;
  }
  return false;
}

EventSystem::TapTarget RandomPlayer::AnyButton() {
  const auto buttons = Driver::Buttons();
  if (buttons.empty()) return {"the screen", AnyPixel()};
  while (true) {
    const auto& button = dice_.Among(buttons);
    // A far-reaching button is kept only one time in eight, otherwise the draw is repeated. With
    // one such button and one ordinary button, the ordinary one is chosen eight times out of nine.
    // If only far-reaching ones are there, the loop goes on until one is kept.
    if (std::ranges::count(kFarReachingButtons, button.name) == 0 || dice_.OneIn(8)) return button;
  }
}

Vec2 RandomPlayer::AnyPixel() {
  return {dice_.Range(0, Service<Screen>().width), dice_.Range(0, Service<Screen>().height)};
}

void RandomPlayer::Note(std::string_view action) {
  // Without a journal nothing is formatted or looked up.
  if (!journal_) return;
  const std::string_view place = GetDriver().IsLoading() ? "Loading" : EnumName(CurrentModule());
  journal_(fmt::format("{:.2f} s, {}: {}", Time::Real(), place, action));
}

}  // namespace Marbeck
