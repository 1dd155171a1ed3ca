#pragma once

#include <map>
#include <string>

#include "data/profile/player_data.h"
#include "tools/driver/driver.h"
#include "tools/support/temporary_folder.h"

namespace Marbeck {

/// Runs the whole game, with a back end of its own, on a fresh data folder, and takes a player's steps through it.
/// A step that can't be taken throws std::runtime_error.
class Playthrough {
 public:
  using enum UISceneModuleType;

  static constexpr const char* kAccount = "pilot@example.com";
  static constexpr const char* kPassword = "tailwind-42";
  static constexpr double kPatienceSeconds = 30;

  /// A small window, simulated clocks and no drawing.
  static DriverOptions DefaultOptions();

  explicit Playthrough(DriverOptions startOptions = DefaultOptions());
  virtual ~Playthrough();

  /// Lets the game save, ends it and gives its exit status.
  int Quit();
  /// Quits and starts again on the same data folder, with `options`.
  void Restart();
  /// Ends the game as a kill would, and starts it again: the files stay as they are now, what the game would send as
  /// it ends reaches no back end, and the wall clock goes on.
  void Kill();
  /// Replaces a shipped file, at this start and every later one.
  void Override(const std::string& name, const std::string& text);

  void Wait(double seconds) { driver->Wait(seconds); }
  /// Until the module is current and its box has settled.
  void Until(UISceneModuleType module, double seconds = kPatienceSeconds);
  /// Waits for the control to be reachable and to stand still, then taps it.
  void Tap(std::string_view name);
  bool CanTap(std::string_view name) const { return Driver::Locate(name).has_value(); }
  /// Replaces the text of an input field.
  void Fill(std::string_view field, std::string_view text);
  /// Whether a visible label contains the text.
  bool Shows(std::string_view text) const;

  /// Both start from the login box.
  void Register(std::string_view account = kAccount);
  void LogIn(std::string_view account = kAccount);
  /// From the start of the app to an idle lobby, as a new account that is past the tutorial, with `changes` merged into
  /// its profile first. Pop-ups that open by themselves are closed.
  void EnterLobby(std::string_view changes = "{}");
  /// Closes whatever is open until the lobby has been idle for a while.
  void ReturnToLobby();
  /// From the lobby to the moment the cars move, without paying. Level 0 is the endless run.
  void StartRace(int level);
  /// Plays as a new player would, by taps and the autopilot, until `isDone`: follows the tutorial, starts the next
  /// level, takes rewards and declines offers. Gives the tutorial's steps that were followed.
  std::vector<UIGuideType> PlayOn(const std::function<bool()>& isDone, double seconds = 300);
  /// The tutorial's step that waits to be pressed.
  static std::optional<UIGuideType> GuideStep();
  /// From the lobby to the login box.
  void LogOut();
  /// Merges JSON into the profile.
  void Patch(std::string_view changes);
  /// Adds to the server's wallet, and waits for the new balance.
  void GiveJewels(int amount);
  /// Pays the checkout that was opened last and comes back from the browser.
  void PayCheckout();
  /// Leaves for the browser, pays at that address and comes back.
  void PayInBrowser(std::string url);

  static PlayerData& Player() { return PlayerData::Instance(); }
  static int Count(ItemType item) { return Player().GetItemNum(item); }
  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  /// Throws, saying what the screen shows.
  [[noreturn]] void Abandon(std::string_view reason) const;

  TemporaryFolder folder;
  DriverOptions options;
  std::unique_ptr<Driver> driver;

 private:
  void Start();

  std::vector<std::string> errors_;
  std::map<std::string, std::string> overrides_;
  int jewelGifts_ = 0;
  std::size_t paidCheckouts_ = 0;
};

}  // namespace Marbeck
