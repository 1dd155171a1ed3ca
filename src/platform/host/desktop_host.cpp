/*
 * Provides the services that the game expects from its host, with desktop versions of them. The
 * device is probed once, at the start, while display, browser and activity calls are answered as
 * they come.
 */
#include "platform/host/desktop_host.h"

#include <SDL.h>

#include "platform/core/runtime.h"
#include "platform/host/browser.h"
#include "platform/host/device.h"
#include "platform/host/display.h"
#include "platform/host/host_activity.h"

namespace Marbeck::Platform {
namespace {

/// Quits when asked to and logs the notices that it has nobody to pass on to.
class DesktopActivity : public HostActivity {
 protected:
  std::optional<std::string> Answer(std::string_view method, std::string_view argument) override {
    if (method == "OnExitGame") {
      Runtime::Current().RequestQuit();
    } else if (method == "StartLevel" || method == "FailLevel" || method == "FinishLevel") {
      Log::Info("[Host] {} {}", method, argument);
    } else if (method == "OnMoreGame" || method == "OnAboutInfo") {
      Log::Info("[Host] {}", method);
    } else {
      // No value means that the method is not known here, whereas the empty string below means
      // that it was handled and has nothing to report.
      return std::nullopt;
    }
    return std::string();
  }
};

/// The game's window, when there is one.
class DesktopDisplay : public Display {
 public:
  void SetFullScreen(bool fullScreen) override {
    // SDL gives null when no window's GL context is current, and the request is then ignored.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
      // This kind of full screen keeps the desktop's resolution instead of switching the video
      // mode.
      SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
  }
  void KeepAwake() override { SDL_DisableScreenSaver(); }
};

}  // namespace

void ProvideDesktopHost(const std::vector<HostMessage>& messages) {
  Provide<Device>(ProbeDesktopDevice());
  Provide<Display, DesktopDisplay>();
  Provide<Browser, SystemBrowser>();
  Provide<HostActivity, DesktopActivity>();
  // Messages go last, so that whatever they set off finds the services above in place.
  for (const HostMessage& message : messages) Service<HostMessages>().Send(message);
}

}  // namespace Marbeck::Platform
