/*
 * Drains SDL's event queue and turns its events into signals on `Input`, a new size in `Screen` or
 * a change of state in the current runtime. `Dispatch` picks a handler by event type, and the
 * handlers raise their signals before the next event is read. Mouse and touch share one pointer
 * signal, so both are converted to the pixels of `Screen`. A resize must therefore reach `Screen`
 * before later positions are scaled, which the queue's order provides.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace Marbeck::Platform {
namespace {

constexpr int kMouseFinger = 0;
constexpr SDL_FingerID kFingerIdMask = 0xffffff;

bool IsShortcut(const SDL_Keysym& symbol) {
  return (symbol.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}

// Relies on `Key` listing its letters and its digits in the order of SDL's scancodes: D lies 3
// after A in both. SDL puts the 0 key after 9, outside the range tested below, so it gives no key.
Key Offset(Key first, int steps) {
  return static_cast<Key>(static_cast<int>(first) + steps);
}

// Keys go by their place on the keyboard, so that steering letters stay together on every layout.
std::optional<Key> ToKey(const SDL_Keysym& symbol) {
  const SDL_Scancode code = symbol.scancode;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Offset(Key::Digit1, code - SDL_SCANCODE_1);
  // clang-format off
  switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_TAB: return (symbol.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    default: return std::nullopt;
  }
  // clang-format on
}

void Paste() {
  // SDL hands over a buffer that the caller must free. Handlers run inside `Raise`, so the text
  // they receive is valid only until they return.
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  if (clipboard) Service<Input>().text.Raise(clipboard.get());
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
  Input& input = Service<Input>();
  const SDL_Keycode code = event.keysym.sym;
  // These checks use the key's meaning in the current layout, unlike `ToKey`, which goes by
  // position. A held back key counts once, and with Ctrl or GUI down no press but V and A is
  // passed on.
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    if (!event.repeat) input.backPressed.Raise();
  } else if (IsShortcut(event.keysym)) {
    if (code == SDLK_v) Paste();
    if (code == SDLK_a) input.key.Raise(Key::SelectAll, KeyAction::Down);
  } else if (const auto key = ToKey(event.keysym)) {
    input.key.Raise(*key, event.repeat ? KeyAction::Repeat : KeyAction::Down);
  }
}

/// The mouse is reported in the window's own units, which on a dense display are larger than pixels.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
  glm::ivec2 units{0};
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &units.x, &units.y);
  // Scales window units to pixels: x = 100 in a window 800 units wide becomes 200 on a screen of
  // 1600 pixels. An unknown window leaves the units at 0, and the position then passes unscaled
  // instead of being divided by zero.
  return units.x > 0 && units.y > 0 ? Vec2(x, y) * Service<Screen>().Size() / Vec2(units) : Vec2(x, y);
}

void OnMouse(PointerAction action, const auto& event) {
  // SDL can also report a touch as a mouse event, which would raise the same press twice.
  // `OnFinger` drops the opposite case.
  if (event.which == SDL_TOUCH_MOUSEID) return;
  Service<Input>().pointer.Raise({action, MousePixel(event.windowID, event.x, event.y), kMouseFinger});
}

void OnFinger(PointerAction action, const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // The mask makes the 64-bit id fit an int, and the added 1 keeps touches apart from the mouse's
  // 0: id 0 becomes finger 1 and id 5 becomes finger 6.
  const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & kFingerIdMask);
  // SDL gives touch positions as fractions of the window, so 0.5 on a screen 1600 pixels wide is
  // pixel 800.
  Service<Input>().pointer.Raise({action, Vec2(event.x, event.y) * Service<Screen>().Size(), finger});
}

void OnWheel(const SDL_MouseWheelEvent& event) {
  // Scrolling right counts against turning away from the player: 1 up and 0.5 right give 0.5.
  Service<Input>().wheel.Raise(MousePixel(event.windowID, event.mouseX, event.mouseY), event.preciseY - event.preciseX);
}

void OnResize(Uint32 windowId) {
  Screen size{0, 0};
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  // A size without area is ignored, so `Screen` keeps the last usable one.
  if (size.width > 0 && size.height > 0) Service<Screen>() = size;
}

void OnWindow(const SDL_WindowEvent& event) {
  Runtime& runtime = Runtime::Current();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return OnResize(event.windowID);
    case SDL_WINDOWEVENT_MINIMIZED:
      return runtime.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return runtime.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime.SetPaused(false);  // some window managers report no restore
      return runtime.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Raised before the focus changes, so handlers can let go of held keys and pointers while
      // the runtime still has its old focus state.
      Service<Input>().interrupted.Raise();
      return runtime.SetFocused(false);
  }
}

void Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Runtime::Current().RequestQuit();
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_KEYDOWN:
      return OnKeyDown(event.key);
    case SDL_KEYUP:
      if (const auto key = ToKey(event.key.keysym)) Service<Input>().key.Raise(*key, KeyAction::Up);
      return;
    case SDL_TEXTINPUT:
      return Service<Input>().text.Raise(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, event.button);
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so a hovering mouse raises no pointer
      // signal.
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) OnMouse(PointerAction::Move, event.motion);
      return;
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
      return OnFinger(PointerAction::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return OnFinger(PointerAction::Move, event.tfinger);
    case SDL_FINGERUP:
      return OnFinger(PointerAction::Up, event.tfinger);
  }
}

}  // namespace

void PumpWindowEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Dispatch(event);
}

}  // namespace Marbeck::Platform
