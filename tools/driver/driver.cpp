/*
 * Drives the app frame by frame and gives it the input a player would. Time passes only through
 * Frame, in which the pilot acts before the runtime advances; waits, touches, keys and messages
 * all end in it. Input is raised first and followed by a frame, so that the app has dealt with it
 * when the call returns. Frame times, draws and triangles add up until TakeStats hands them out
 * and starts afresh.
 */
#include "tools/driver/driver.h"

#include <chrono>
#include <numeric>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/core/scene.h"
#include "platform/net/http.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvases.h"
#include "tools/driver/hud_pilot.h"
#include "tools/driver/race_state.h"
#include "tools/support/recording_browser.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"

namespace Marbeck {
namespace {

constexpr std::chrono::milliseconds kTransferPatience{33};
constexpr int kDragFrames = 8;

// Rounds to the nearest frame, so that a floating-point error can't cost one: at 30 frames a
// second 0.6 s is 18 frames. Less than half a frame gives none.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds));
}

void Touch(PointerAction action, Vec2 pixel) {
  Service<Input>().pointer.Raise({action, pixel});
}

}  // namespace

// Null if the settings can't be loaded, if there is no BaseUrl or if the runtime has failed.
// BaseUrl is checked only after the local backend has had its chance to start.
std::unique_ptr<Driver> Driver::Start(const DriverOptions& options) {
  auto settings = Settings::Load(options.settings);
  if (!settings) return nullptr;
  auto backend = settings->StartLocalBackendIfNeeded();
  if (settings->online.BaseUrl.empty()) return nullptr;
  auto driver = std::make_unique<Driver>(*settings, options, std::move(backend));
  return driver->GetRuntime().HasFailed() ? nullptr : std::move(driver);
}

Driver::Driver(const Settings& settings, const DriverOptions& options, std::unique_ptr<LocalBackend> backend)
    : backend_(std::move(backend)), app_(settings, options.runtime) {
  Provide<Browser, RecordingBrowser>(urls_);
  // If the window can't be opened, the driver goes on without drawing.
  if (options.render && app_.OpenWindow(true)) GetRuntime().On(Phase::Draw).Connect([this] { Draw(); });
  if (options.beforeBoot) options.beforeBoot();
}

Driver::~Driver() = default;

void Driver::Frame() {
  if (GetRuntime().IsQuitRequested()) return;
  // Frames can run much faster than real time, so transfers get up to 33 ms of it here. This comes
  // before the clock is started and doesn't count in the frame's time.
  Service<Http>().WaitForTransfers(kTransferPatience);
  if (pilot_) pilot_->Drive();
  const auto start = std::chrono::steady_clock::now();
  GetRuntime().Frame(kFrameSeconds);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  frameMilliseconds_.push_back(taken.count());
}

void Driver::Draw() {
  Renderer& renderer = *app_.GetRenderer();
  renderer.DrawFrame();
  renderer.Finish();
  draws_ += renderer.stats().draws;
  triangles_ += renderer.stats().triangles;
}

void Driver::Wait(double seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Frame();
}

// Asks before the first frame and after the last, so 0 seconds tests the condition once without
// running a frame.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = FramesIn(seconds); !condition(); --frame) {
    if (frame <= 0 || GetRuntime().IsQuitRequested()) return false;
    Frame();
  }
  return true;
}

bool Driver::WaitForModule(UISceneModuleType module, double seconds) {
  return WaitUntil([&] { return !IsLoading() && CurrentModule() == module; }, seconds);
}

// Succeeds once the lobby has stayed undisturbed for 2 s, as boxes may still open by themselves.
// Each disturbance gets 0.6 s to slide in, one Back if it is still there and isn't a loading page,
// and 0.6 s to slide out. The thirty-first disturbance gives up.
bool Driver::ReturnToLobby() {
  constexpr double kIdleSeconds = 2;
  constexpr double kSlideSeconds = 0.6;
  constexpr int kMostAttempts = 30;
  const auto isBusy = [this] { return IsLoading() || CurrentModule() != UISceneModuleType::MainInterface; };
  for (int attempt = 0; WaitUntil(isBusy, kIdleSeconds); ++attempt) {
    if (attempt == kMostAttempts) return false;
    Wait(kSlideSeconds);
    if (!IsLoading() && isBusy()) Back();
    Wait(kSlideSeconds);
  }
  return true;
}

bool Driver::IsLoading() const {
  // Before the page exists the app counts as loading, so that waits don't end too early.
  return !LoadingPage::Instance() || LoadingPage::Instance()->IsShown();
}

Json Driver::State() const {
  Json state = Json::MakeObject(
      {{"scene", Scene::LoadedName()}, {"module", EnumName(CurrentModule())}, {"loading", IsLoading()}});
  if (auto race = RaceState()) state.Set("race", std::move(*race));
  return state;
}

std::vector<EventSystem::TapTarget> Driver::Buttons() {
  return Service<EventSystem>().TapTargets();
}

// Of several buttons with the same name the last one listed is taken.
std::optional<Vec2> Driver::Locate(std::string_view name) {
  std::optional<Vec2> pixel;
  for (const auto& button : Buttons()) {
    if (button.name == name) pixel = button.pixel;
  }
  return pixel;
}

std::vector<std::string> Driver::Texts() const {
  return Service<Canvases>().VisibleTexts();
}

Json Driver::TakeStats() {
  // Emptied here, as the two sums are below, so each call covers the time since the one before.
  auto times = std::exchange(frameMilliseconds_, {});
  std::ranges::sort(times);
  // At least 1, so that no frames give means of 0 and not a division by zero.
  const double frames = std::max(static_cast<double>(times.size()), 1.0);
  return Json::MakeObject({{"frames", static_cast<int>(times.size())},
                           {"mean_ms", std::accumulate(times.begin(), times.end(), 0.0) / frames},
                           {"p99_ms", times.empty() ? 0.0 : times[times.size() * 99 / 100]},
                           {"draws", std::exchange(draws_, 0) / frames},
                           {"triangles", std::exchange(triangles_, 0) / frames}});
}

bool Driver::SavePicture(const std::filesystem::path& file) {
  // Without rendering there is no window yet; the first picture opens one.
  if (!app_.GetRenderer() && !app_.OpenWindow(true)) return false;
  app_.GetRenderer()->DrawFrame();
  return app_.GetRenderer()->ReadPixels().SavePng(file);
}

void Driver::Hold(Vec2 pixel, double seconds) {
  Touch(PointerAction::Down, pixel);
  Wait(seconds);
  Touch(PointerAction::Up, pixel);
  Frame();
}

// Moves in eight equal steps with a frame before each: from x 0 to 80 the pointer goes 10 a frame.
// One more frame passes at the end point before the release, and one after it, ten in all.
void Driver::Drag(Vec2 from, Vec2 to) {
  Touch(PointerAction::Down, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Frame();
    Touch(PointerAction::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Frame();
  Touch(PointerAction::Up, to);
  Frame();
}

void Driver::Type(std::string_view text) {
  Service<Input>().text.Raise(text);
  Frame();
}

void Driver::Back() {
  Service<Input>().backPressed.Raise();
  Frame();
}

void Driver::SendHostMessage(std::string name, std::string text) {
  Service<HostMessages>().Send({std::move(name), std::move(text)});
  Frame();
}

void Driver::SetSuspended(bool suspended) {
  // Raised only on the way out, and before the focus goes, while the app is still running.
  if (suspended) Service<Input>().interrupted.Raise();
  GetRuntime().SetFocused(!suspended);
  GetRuntime().SetPaused(suspended);
  Frame();
}

void Driver::SetAutopilot(bool on) {
  // Switching on always makes a new pilot, so nothing is carried over from an earlier one.
  pilot_ = on ? std::make_unique<HudPilot>() : nullptr;
}

}  // namespace Marbeck
