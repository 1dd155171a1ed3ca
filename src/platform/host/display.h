#pragma once

namespace Marbeck::Platform {

/// What the game asks of the device's screen, as `Service<Display>()`. This base has no screen to pass it on to.
class Display {
 public:
  virtual ~Display() = default;

  virtual void SetFullScreen(bool /*fullScreen*/) {}
  virtual void KeepAwake() {}
};

}  // namespace Marbeck::Platform
