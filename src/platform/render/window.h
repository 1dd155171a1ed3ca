#pragma once

#include <memory>
#include <string>

#include "platform/render/gpu_info.h"
#include "platform/render/screen.h"

struct SDL_Window;

namespace Marbeck::Platform {

struct Bitmap;

struct WindowOptions {
  std::string title;
  Screen size;
  /// Draws into memory and needs no display.
  bool offscreen = false;
};

/// The window and its OpenGL ES 3 context, which must outlive everything that holds GL objects.
class Window {
 public:
  /// Null, with a sentence for the player in `error`, when there is no display or no OpenGL ES 3.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);

  /// Takes over a window and its context; see `Open`.
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The present size in pixels; the player can change it at any time.
  Screen Size() const;
  GpuInfo Gpu() const;
  void SetIcon(const Bitmap& icon);
  /// Shows what has been drawn.
  void Present();

 private:
  SDL_Window* window_;
  void* context_;
};

}  // namespace Marbeck::Platform
