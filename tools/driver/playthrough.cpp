/*
 * Plays the game through its driver by waiting, tapping and typing, and throws with a dump of the
 * screen when a step fails. Most steps follow one pattern: wait for a module or a control, act,
 * then wait for a sign that it worked. The data folder, the options and the overrides outlive each
 * driver, so quitting and starting again carries on from the same files. The list of opened
 * addresses belongs to the driver and begins anew with it.
 */
#include "tools/driver/playthrough.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "lobby/guide/ui_guide_controllor.h"
#include "online/commerce/velmora_wallet.h"
#include "online/online_settings.h"
#include "platform/core/assets.h"
#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "tools/driver/commands.h"
#include "tools/driver/samples.h"
#include "tools/support/simulated_runtime.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

constexpr double kSettleSeconds = 0.6;
/// A port where nothing listens.
constexpr const char* kNowhere = "http://127.0.0.1:1";
/// The back end's files, which a kill of the game leaves alone.
constexpr std::string_view kBackendFiles = "backend.";

using Files = std::map<std::filesystem::path, std::string>;

/// The game's own files in the folder, with what they hold.
Files GameFilesIn(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Back-end files are left out here, so PutBack neither removes nor rewrites them.
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with(kBackendFiles)) continue;
    std::ostringstream text;
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path()] = std::move(text).str();
  }
  return files;
}

// Files that appeared after the snapshot are removed first, then each file of the snapshot is
// written again in full, which also brings back deleted ones.
void PutBack(const std::filesystem::path& folder, const Files& files) {
  for (const auto& [path, text] : GameFilesIn(folder)) {
    if (!files.contains(path)) std::filesystem::remove(path);
  }
  for (const auto& [path, text] : files) std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// The buttons that lead on from a module, the best first.
std::vector<std::string> WaysOn(UISceneModuleType module) {
  // The order matters, since PlayOn taps the first name it can reach: with both on the screen,
  // StartButton wins over RightButton.
  switch (module) {
    case UISceneModuleType::MainInterface:
      return {"LevelGameButton"};
    case UISceneModuleType::LevelSelect:
      return {fmt::format("LevelItem{}", PlayerData::Instance().GetCurrentChallengeLevel())};
    case UISceneModuleType::LevelInfo:
      return {"StartButton", "RightButton"};
    case UISceneModuleType::GameEndingScore:
      return {"NextButton", "RestartButton"};
    case UISceneModuleType::CharacterDetail:
      return {"BackButton"};
    default:
      return {"GuideButton", "ContinueButton", "CloseButton", "CancelButton", "GetButton"};
  }
}

}  // namespace

DriverOptions Playthrough::DefaultOptions() {
  return {.settings = {.size = "800x480"}, .runtime = SimulatedRuntime(), .render = false};
}

Playthrough::Playthrough(DriverOptions startOptions) : options(std::move(startOptions)) {
  // Replaces any data directory the caller has set, so the files that Kill saves and restores are
  // in this folder.
  options.settings.dataDirectory = folder.Path();
  Start();
}

Playthrough::~Playthrough() {
  Quit();
}

// Without a driver this gives 0, so the destructor can call it after an explicit Quit.
int Playthrough::Quit() {
  const int status = driver ? driver->Quit() : 0;
  driver.reset();
  return status;
}

void Playthrough::Start() {
  // The count is an index into the driver's Urls(), which are empty in a new driver.
  paidCheckouts_ = 0;
  driver = Driver::Start(options);
  if (!driver) throw std::runtime_error("The game didn't start.");
  driver->GetRuntime().logged.Connect([this](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors_.push_back(line);
  });
  // The game boots with the first frame, so overrides made here are in place before it does.
  for (const auto& [name, text] : overrides_) Assets::Override(name, text);
}

void Playthrough::Override(const std::string& name, const std::string& text) {
  overrides_[name] = text;
  Assets::Override(name, text);
}

void Playthrough::Restart() {
  if (Quit() != 0) throw std::runtime_error("The game failed.");
  Start();
}

void Playthrough::Kill() {
  // The snapshot has to come first: whatever Quit saves afterwards is undone by PutBack. The
  // address is changed before Quit so that the last requests find no server, and the clock is read
  // while the old runtime still exists. Quit's status is ignored, unlike in Restart.
  const Files files = GameFilesIn(folder.Path());
  Service<OnlineSettings>().BaseUrl = kNowhere;
  options.runtime.wallClockStart = Time::Wall();
  Quit();
  PutBack(folder.Path(), files);
  Start();
}

void Playthrough::Until(UISceneModuleType module, double seconds) {
  if (!driver->WaitForModule(module, seconds)) Abandon(fmt::format("{} didn't open.", EnumName(module)));
  Wait(kSettleSeconds);
}

void Playthrough::Tap(std::string_view name) {
  constexpr float kStillPixels = 2;
  std::optional<Vec2> place;
  // Each check compares the place with that of the check before, so at least two are needed. A
  // control that moves from x 100 to 101.5 counts as still; one that moves to 103 doesn't. If it
  // disappears, the comparison starts over.
  const auto standsStill = [&] {
    const auto before = std::exchange(place, Driver::Locate(name));
    return before && place && glm::distance(*before, *place) < kStillPixels;
  };
  if (!driver->WaitUntil(standsStill, kPatienceSeconds)) Abandon(fmt::format("{} can't be reached.", name));
  driver->Tap(*place);
}

bool Playthrough::Shows(std::string_view text) const {
  return std::ranges::any_of(driver->Texts(), [&](const std::string& label) { return label.find(text) != label.npos; });
}

void Playthrough::Fill(std::string_view field, std::string_view text) {
  Tap(field);
  // With the old text selected, what is typed next takes its place.
  Service<Input>().key.Raise(Key::SelectAll, KeyAction::Down);
  driver->Type(text);
}

void Playthrough::Register(std::string_view account) {
  Until(AccountLogin);
  Tap("RegisterButton");
  Fill("EmailInput", account);
  Fill("PasswordInput", kPassword);
  // The first tap on this name leaves the login form, this one submits. LoginButton being
  // reachable again is taken as success.
  Tap("RegisterButton");
  if (!driver->WaitUntil([this] { return CanTap("LoginButton"); }, kPatienceSeconds)) Abandon("Registering failed.");
}

void Playthrough::LogIn(std::string_view account) {
  Until(AccountLogin);
  Fill("EmailInput", account);
  Fill("PasswordInput", kPassword);
  Tap("LoginButton");
  // Any other module counts as success, whichever comes after the login.
  if (!driver->WaitUntil([] { return CurrentModule() != AccountLogin; }, kPatienceSeconds)) Abandon("Login failed.");
}

void Playthrough::EnterLobby(std::string_view changes) {
  Register();
  // The account's profile is put in place while the login goes through, before the lobby has seen it.
  const Referable once;
  Player().ProfileReplacedEvent.Connect(&once, [&] {
    // Disconnecting first makes this run once, so a later replacement of the profile isn't patched
    // again. The tutorial is skipped before the patch, so the caller's changes win where both
    // touch the same value.
    Player().ProfileReplacedEvent.Disconnect(&once);
    SkipTutorial();
    Patch(changes);
  });
  LogIn();
  ReturnToLobby();
}

void Playthrough::ReturnToLobby() {
  if (!driver->ReturnToLobby()) Abandon("There is no way back to the lobby.");
}

void Playthrough::StartRace(int level) {
  StartSampleRace(level);
  // The race's screen can be current while its clock still stands at 0, so the module alone
  // doesn't show that the cars move.
  const auto isRunning = [this] { return driver->State()["race"]["time"].AsFloat() > 0; };
  Until(GamePlayerUI);
  if (!driver->WaitUntil(isRunning, kPatienceSeconds)) Abandon("The race didn't start.");
}

std::vector<UIGuideType> Playthrough::PlayOn(const std::function<bool()>& isDone, double seconds) {
  std::vector<UIGuideType> followed;
  driver->SetAutopilot(true);
  // Each round gives isDone 0.6 seconds to come true, then makes at most one tap. Only these waits
  // count towards the limit, not the frames of the taps: 300 seconds are about 500 rounds. A round
  // without a reachable button still counts, which leaves the autopilot time to race and keeps the
  // loop finite.
  for (double played = 0; !driver->WaitUntil(isDone, kSettleSeconds); played += kSettleSeconds) {
    if (played > seconds) Abandon("Playing on leads nowhere.");
    const std::vector<std::string> ways = WaysOn(CurrentModule());
    const auto way = std::ranges::find_if(ways, [this](const std::string& name) { return CanTap(name); });
    if (way == ways.end()) continue;
    // The step is read before the tap, which may move the guide on or close it.
    if (const auto step = GuideStep()) followed.push_back(*step);
    driver->Tap(*Driver::Locate(*way));
  }
  driver->SetAutopilot(false);
  return followed;
}

std::optional<UIGuideType> Playthrough::GuideStep() {
  return CurrentModule() == UIGuide && UIGuideControllor::Instance() ? UIGuideControllor::Instance()->guideType
                                                                     : std::nullopt;
}

void Playthrough::LogOut() {
  Tap("SettingButton");
  Until(Setting);
  Tap("LogoutButton");
  Until(AccountLogin);
}

void Playthrough::Patch(std::string_view changes) {
  const auto json = Json::Parse(changes);
  if (!json || !PatchProfile(*json)) Abandon("The profile can't be patched.");
}

void Playthrough::GiveJewels(int amount) {
  // The wait is for the exact balance: with 50 jewels and a gift of 20 it ends at 70, so nothing
  // else may earn or spend jewels meanwhile.
  const int expected = Count(ItemType::Jewel) + amount;
  // Each gift is an occasion of its own, which the wallet tells apart by its number.
  VelmoraWalletItem::AddJewel(amount, "Test", std::to_string(++jewelGifts_));
  const auto hasArrived = [expected] { return Count(ItemType::Jewel) == expected; };
  if (!driver->WaitUntil(hasArrived, kPatienceSeconds)) Abandon("The jewels didn't arrive.");
}

void Playthrough::PayCheckout() {
  // Checkouts are taken in the order they were opened. After one payment the count is 1, so this
  // waits for a second address and then pays the one at index 1.
  if (!driver->WaitUntil([this] { return driver->Urls().size() > paidCheckouts_; }, kPatienceSeconds)) {
    Abandon("No checkout was opened.");
  }
  PayInBrowser(driver->Urls()[paidCheckouts_++]);
  const int before = Count(ItemType::Jewel);
  driver->WaitUntil([before] { return Count(ItemType::Jewel) > before; }, kPatienceSeconds);
}

void Playthrough::PayInBrowser(std::string url) {
  // The request is finished before the game resumes, as when a player returns from a browser after
  // paying.
  driver->SetSuspended(true);
  Service<Http>().SendBlocking({.method = "POST", .url = std::move(url)});
  driver->SetSuspended(false);
}

void Playthrough::Abandon(std::string_view reason) const {
  // The dump comes from the same commands a remote user would send, and needs a running driver.
  throw std::runtime_error(fmt::format("{}\nstate {}\nbuttons {}\ntexts {}", reason, RunCommand(*driver, "state"),
                                       RunCommand(*driver, "buttons"), RunCommand(*driver, "texts")));
}

}  // namespace Marbeck
