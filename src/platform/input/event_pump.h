#pragma once

namespace Marbeck::Platform {

/// Hands the window's waiting events to the current runtime: touches, keys and text to `Input`, a new size to
/// `Screen`, and minimising, focus and closing to the runtime itself. Call it before each frame.
void PumpWindowEvents();

}  // namespace Marbeck::Platform
