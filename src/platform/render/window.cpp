/*
 * Opens an SDL window with an OpenGL ES 3 context and closes both again. `Open` settles the
 * allocator and SDL's hints, starts the video subsystem, and then creates the window and its
 * context. From then on a `Window` owns all three, and its destructor undoes them in reverse. The
 * GL queries need that context to be current.
 */
#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/render/bitmap.h"

namespace Marbeck::Platform {
namespace {

// Setting the threshold at all is what stops glibc from adjusting it by itself.
constexpr int kLargeBlockBytes = 128 * 1024;

constexpr Screen kSmallestWindow{400, 240};
constexpr std::array<std::string_view, 4> kSoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader", "Software"};

SDL_Window* CreateWindow(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // models are drawn off screen
  const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                          options.size.height, flags);
}

// Without a display SDL falls back on drivers that show nothing, which would leave the player with no window.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by hint or environment is accepted, which includes the one `Open`
  // sets for offscreen use. Call this only after the video subsystem has started, since there is
  // no current driver before.
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

// `glGetString` returns null when it fails, and a string can't be made from that.
std::string GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  // Textures and vertex buffers come and go in large blocks. Mapped apart, they go back to the system when freed;
  // otherwise the heap raises its threshold past them and keeps what they leave.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // The driver is chosen when the subsystem starts, so the hint must precede it. The override
  // priority lets it win over the environment variable.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Leaves SIGINT and SIGTERM to the program instead of having SDL turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("No window can be opened: {}", SDL_GetError());
    return nullptr;
  }
  if (FellBackToNoDisplay()) {
    error = "No window can be opened: there is no display.";
    // No `Window` exists yet to do this in its destructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Window* handle = CreateWindow(options);
  // Wrapped even if one or both are null, so that the return below releases whatever was created
  // and quits the subsystem.
  auto window = std::make_unique<Window>(handle, handle != nullptr ? SDL_GL_CreateContext(handle) : nullptr);
  if (window->context_ == nullptr) {
    error = fmt::format("OpenGL ES 3 is needed, and this machine doesn't offer it: {}", SDL_GetError());
    return nullptr;
  }
  if (!options.offscreen) {
    // An offscreen window has no player to resize it and no display to wait for, so it gets
    // neither a smallest size nor a swap interval.
    SDL_SetWindowMinimumSize(handle, kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
  }
  return window;
}

Window::~Window() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen Window::Size() const {
  Screen size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  // A side of 0 becomes 1, so that `Screen::Aspect` never divides by zero: 1920 by 0 is reported
  // as 1920 by 1.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

GpuInfo Window::Gpu() const {
  GpuInfo gpu{.name = GlString(GL_RENDERER), .vendor = GlString(GL_VENDOR), .version = GlString(GL_VERSION)};
  // Searches within the name, because drivers add details such as versions around it.
  gpu.isSoftware = std::ranges::any_of(kSoftwareRenderers,
                                       [&](std::string_view name) { return gpu.name.find(name) != std::string::npos; });
  return gpu;
}

void Window::SetIcon(const Bitmap& icon) {
  Bitmap pixels = icon;  // SDL wants them writable
  // The surface borrows the memory of `pixels` rather than copying it, so the bitmap must live
  // until the surface is freed. Rows are packed at 4 bytes a pixel, with no padding.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  // SDL keeps its own copy of the icon, so the surface can go straight after.
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace Marbeck::Platform
