#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// Calls the active components' first-frame, fixed-step, frame and late callbacks, in the order they were enabled.
class Ticker {
 public:
  void Enlist(Component& component);

  void RunFirstFrames();
  void RunFixedStep() { Run(Component::Tick::FixedStep, &Component::OnFixedStep); }
  void RunFrame() { Run(Component::Tick::Frame, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::Tick::LateFrame, &Component::OnLateFrame); }

 private:
  void Run(Component::Tick tick, void (Component::*callback)());

  std::vector<Handle<Component>> newcomers_;
  std::array<std::vector<Handle<Component>>, 3> lists_;
};

}  // namespace Marbeck::Platform
