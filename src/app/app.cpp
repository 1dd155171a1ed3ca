/*
 * Builds the game from its settings and takes it down again. The constructor fills the shared
 * services, registers the components and wires the layers before it asks for the first scene.
 * OpenWindow then adds what drawing needs, and Quit ends the run and turns its outcome into an
 * exit status.
 */
#include "app/app.h"

#include <cstdlib>

#include "app/components.h"
#include "app/wiring/wiring.h"
#include "data/tools/des_code.h"
#include "platform/core/component_registry.h"
#include "platform/core/enum_names.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/host/desktop_host.h"
#include "platform/host/device.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "platform/storage/preferences.h"
#include "platform/ui/drawing/canvas_painter.h"
#include "ui/global_const.h"

namespace Marbeck {
namespace {

constexpr const char* kTitle = "Zephyrun";

// Applied while the runtime is being constructed, since the folder has to be in the options by
// then.
RuntimeOptions WithDataFolder(RuntimeOptions options, const Settings& settings) {
  options.dataDirectory = settings.dataDirectory;
  options.selfContained = settings.selfContained;
  return options;
}

void DescribeGraphics(const GpuInfo& gpu) {
  Device& device = Service<Device>();
  device.graphicsDeviceName = gpu.name;
  device.graphicsDeviceVendor = gpu.vendor;
  device.graphicsDeviceVersion = gpu.version;
}

void SetIcon(Window& window) {
  const Sprite* sprite = Service<Sprites>().Find("window_icon");
  // A missing sprite or an unreadable PNG just leaves the window without this icon.
  if (const auto icon = sprite ? Bitmap::LoadPng(sprite->bakedFile) : std::nullopt) window.SetIcon(*icon);
}

}  // namespace

App::App(const Settings& settings, RuntimeOptions options) : runtime_(WithDataFolder(std::move(options), settings)) {
  Service<Screen>() = settings.size;
  Service<OnlineSettings>() = settings.online;
  Service<DesCode::Settings>().Keys = settings.saveIv;
  ProvideDesktopHost(settings.hostMessages);
  RegisterAllComponents(Service<ComponentRegistry>());
  WireLayers();

  if (settings.debugOverlays) {
    // The overlays exist before the scene is loaded, so they are marked to outlast scene changes.
    if (SceneObject* overlays = Templates::Instantiate("DebugOverlays")) overlays->KeepAcrossScenes();
  }
  Scene::Load(std::string(EnumName(SceneType::UIScene)));
}

// Defined here because the header only declares Window and Renderer, and unique_ptr needs the
// whole types to delete them.
App::~App() = default;

bool App::OpenWindow(bool offscreen) {
  std::string error;
  window_ = Window::Open({.title = kTitle, .size = Service<Screen>(), .offscreen = offscreen}, error);
  if (!window_) {
    runtime_.Fail(error);
    return false;
  }
  // The window may not get the size it asked for, so the shared size is replaced by the real one
  // before the renderer is made.
  Service<Screen>() = window_->Size();
  DescribeGraphics(window_->Gpu());
  SetIcon(*window_);
  renderer_ = std::make_unique<Renderer>(*window_);
  renderer_->SetOverlay(std::make_unique<CanvasPainter>());
  renderer_->WarmUp();
  return true;
}

int App::Quit() {
  // The game's own saving comes first, so that preferences it changes while quitting still reach
  // the file.
  runtime_.Quit();
  Service<Preferences>().Save();
  return runtime_.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace Marbeck
