/*
 * Enlisted components wait in a queue until a tick begins. That tick first gives newcomers their
 * first frame and enters them in the per-tick lists, then walks its own list in order. Bits in the
 * component record which lists hold it, so enlisting it again adds no second entry.
 */
#include "platform/core/ticker.h"

#include <utility>

namespace Marbeck::Platform {

void Ticker::Enlist(Component& component) {
  newcomers_.push_back(component);
}

void Ticker::RunFirstFrames() {
  // A first frame may enable more components, which join the end of the list.
  for (std::size_t index = 0; index < newcomers_.size(); ++index) {
    Component* component = newcomers_[index];
    // An inactive newcomer is dropped here, so it has to be enlisted again once it is active.
    if (!component || !component->active_) continue;
    if (!std::exchange(component->started_, true)) component->OnFirstFrame();
    for (std::size_t tick = 0; tick < lists_.size(); ++tick) {
      const unsigned bit = Component::Bit(static_cast<Component::Tick>(tick));
      if ((component->listedTicks_ | component->unwantedTicks_) & bit) continue;
      component->listedTicks_ |= bit;
      lists_[tick].push_back(component);
    }
  }
  newcomers_.clear();
}

void Ticker::Run(Component::Tick tick, void (Component::*callback)()) {
  RunFirstFrames();
  const unsigned bit = Component::Bit(tick);
  auto& list = lists_[static_cast<std::size_t>(tick)];
  std::size_t kept = 0;
  for (const Handle<Component> handle : list) {
    Component* component = handle;
    if (!component) continue;
    if (component->active_ && !(component->unwantedTicks_ & bit)) {
      (component->*callback)();
      list[kept++] = handle;
    } else {
      // With the bit cleared, a later enlistment can put the component back, at the end.
      component->listedTicks_ &= ~bit;
    }
  }
  list.resize(kept);
}

}  // namespace Marbeck::Platform
