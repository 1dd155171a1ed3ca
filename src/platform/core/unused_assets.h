#pragma once

#include "platform/core/signal.h"

namespace Marbeck::Platform {

/// Tells the caches of loaded assets when to give back what nothing references any more.
class UnusedAssets {
 public:
  /// Once this frame's doomed objects are gone, at its end, every cache lets go of what nothing references.
  static void Unload();
  /// Raised then. A cache that learns what is used by drawing keeps what the next frame draws.
  static Signal<>& Unloading();

  /// Called by the runtime at the end of each frame.
  void UnloadIfAsked();

 private:
  bool isAsked_ = false;
  Signal<> unloading_;
};

}  // namespace Marbeck::Platform
