/*
 * Steps the engine frame by frame and owns its services. A service is looked up through the one
 * current runtime, by index in a table of plain pointers, while a second list owns the services in
 * the order they were stored. Frame sets the order in which time, input, callbacks, physics,
 * routines, tweens and drawing follow each other. RequestQuit and Fail only set flags; the scene
 * is torn down by Quit or the destructor.
 */
#include "platform/core/runtime.h"

#include <cstdlib>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/interpolated.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/ticker.h"
#include "platform/core/tween_player.h"
#include "platform/core/unused_assets.h"

namespace Marbeck::Platform {
namespace {

constinit Runtime* current = nullptr;

void ForEachActiveComponent(const std::function<void(Component&)>& visit) {
  // The list is gathered before the first visit, and IsActive is asked again at each one because
  // an earlier callback may have switched a component off.
  for (Component* component : Scene::FindComponents<Component>()) {
    if (component->IsActive()) visit(*component);
  }
}

}  // namespace

std::size_t Detail::NextServiceIndex() {
  static std::size_t count = 0;
  return count++;
}

void* Detail::FindService(std::size_t index) {
  const auto& services = Runtime::Current().servicesByIndex_;
  return index < services.size() ? services[index] : nullptr;
}

// A service that is replaced stays alive, since others may still refer to it.
void Detail::StoreService(std::size_t index, std::shared_ptr<void> service) {
  Runtime& runtime = Runtime::Current();
  if (index >= runtime.servicesByIndex_.size()) runtime.servicesByIndex_.resize(index + 1);
  runtime.servicesByIndex_[index] = service.get();
  runtime.services_.emplace_back(index, std::move(service));
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  // Set before the first services are made, since storing and finding them goes through Current.
  if (std::exchange(current, this)) {
    Log::Error("Only one runtime can exist at a time.");
    std::abort();
  }
  // Made first so that they end last.
  Service<Clock>();
  Service<Scheduler>();
  Service<Scene>();
}

Runtime::~Runtime() {
  Scene::Current().DestroyAll();
  while (!services_.empty()) {
    // Services go in reverse order of storing. Each leaves the list before its pointer is reset,
    // and its table entry is cleared only afterwards, so a lookup from its own destructor still
    // finds it.
    auto [index, service] = std::move(services_.back());
    services_.pop_back();
    service.reset();
    servicesByIndex_[index] = nullptr;
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) [[unlikely]] {
    Log::Error("The engine was used without a runtime.");
    std::abort();
  }
  return *current;
}

bool Runtime::Exists() {
  return current != nullptr;
}

void Runtime::Frame(double realSeconds) {
  Clock& clock = Service<Clock>();
  Ticker& ticker = Service<Ticker>();
  Scheduler& scheduler = Service<Scheduler>();

  clock.BeginFrame(realSeconds);
  Scene::Current().LoadPending();
  On(Phase::Input).Raise();
  ticker.RunFirstFrames();
  RunFixedSteps();
  ticker.RunFrame();
  scheduler.RunFrame();
  Service<TweenPlayer>().Advance(clock.gameDelta);
  ticker.RunLateFrame();
  Draw();
  scheduler.RunEndOfFrame();
  // Comes after the end-of-frame routines, so an object doomed by this frame's callbacks stays in
  // the hierarchy until they are done.
  Scene::Current().DestroyDoomed();
  Service<UnusedAssets>().UnloadIfAsked();
}

void Runtime::RunFixedSteps() {
  while (Service<Clock>().TakeFixedStep()) {
    Interpolated::BeginStep();
    Service<Ticker>().RunFixedStep();
    On(Phase::Physics).Raise();
    Interpolated::EndStep();
  }
}

void Runtime::Draw() {
  if (paused_ || !On(Phase::Draw).HasHandlers()) return;
  Interpolated::Blend(Service<Clock>().StepFraction());
  On(Phase::Draw).Raise();
  Interpolated::Restore();
}

void Runtime::SetPaused(bool paused) {
  // The flag changes before the callbacks run, so IsPaused already gives them the new state.
  if (std::exchange(paused_, paused) == paused) return;
  ForEachActiveComponent([paused](Component& component) { component.OnAppPause(paused); });
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  ForEachActiveComponent([focused](Component& component) { component.OnAppFocus(focused); });
}

void Runtime::Quit() {
  quitRequested_ = true;
  ForEachActiveComponent([](Component& component) { component.OnAppQuit(); });
  Scene::Current().DestroyAll();
}

void Runtime::Fail(const std::string& reason) {
  Log::Write(LogLevel::Error, reason);
  failed_ = true;
  RequestQuit();
}

}  // namespace Marbeck::Platform
