#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace Marbeck::Platform {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Enter, Tab, BackTab, Backspace, Delete, Home, End, SelectAll,
};
// clang-format on

enum class KeyAction { Down, Repeat, Up };
enum class PointerAction { Down, Move, Up };

/// A finger, or the mouse standing in for one.
struct PointerInput {
  PointerAction action = PointerAction::Down;
  Vec2 pixel{0};  ///< In the window, from its top left corner.
  int finger = 0;
};

/// What the player does (a service). The window's event pump and the driver raise these between frames, and the
/// handlers run at once.
struct Input {
  Signal<const PointerInput&> pointer;
  /// The pixel under the mouse, and the notches turned away from the player.
  Signal<Vec2, float> wheel;
  Signal<Key, KeyAction> key;
  /// Typed or pasted, as UTF-8.
  Signal<std::string_view> text;
  Signal<> backPressed;
  /// The releases of whatever is held will never be reported.
  Signal<> interrupted;
};

}  // namespace Marbeck::Platform
