#pragma once

#include <memory>

#include "app/settings.h"
#include "platform/core/runtime.h"

namespace Marbeck::Platform {
class Renderer;
class Window;
}  // namespace Marbeck::Platform

namespace Marbeck {

/// The whole game put together. It boots with its first frame, and draws once it has a window.
class App {
 public:
  /// The data folder in `options` is taken from `settings`.
  App(const Settings& settings, RuntimeOptions options);
  ~App();

  Runtime& GetRuntime() { return runtime_; }

  /// Fails the app when there is no display or no OpenGL ES 3.
  bool OpenWindow(bool offscreen);
  /// Both are null until a window is open.
  Window* GetWindow() { return window_.get(); }
  Renderer* GetRenderer() { return renderer_.get(); }

  /// Lets the game save, and gives the exit status.
  int Quit();

 private:
  // In this order because the scene may hold GL objects, and the renderer refers to both others.
  std::unique_ptr<Window> window_;
  Runtime runtime_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace Marbeck
