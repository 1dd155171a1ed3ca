#include "platform/core/handle.h"

#include <vector>

namespace Marbeck::Platform {
namespace {

struct Tenancy {
  Referable* object = nullptr;
  std::uint32_t generation = 1;
};

// The table outlives runtimes, so that a handle from one run reads as empty in the next.
constinit std::vector<Tenancy> slots;
constinit std::vector<std::uint32_t> vacantSlots;

}  // namespace

Referable::Referable() {
  if (vacantSlots.empty()) {
    vacantSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  slot_ = {vacantSlots.back(), slots[vacantSlots.back()].generation};
  slots[slot_.index].object = this;
  vacantSlots.pop_back();
}

Referable::~Referable() {
  slots[slot_.index] = {nullptr, slot_.generation + 1};
  vacantSlots.push_back(slot_.index);
}

Referable* Referable::Resolve(SlotId id) {
  return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].object : nullptr;
}

}  // namespace Marbeck::Platform
