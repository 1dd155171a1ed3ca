#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// One bit for each layer.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kNoLayers = 0;
inline constexpr LayerMask kAllLayers = ~kNoLayers;

constexpr LayerMask MaskOf(int layer) {
  return LayerMask{1} << layer;
}

/// The named layers. Templates may give a layer by name or by number.
enum class NamedLayer {
  Default = 0,
  UI = 5,
  ItemCar = 8,
  UIBackground = 10,
  FirstDialog = 11,
  SecondDialog = 12,
  ThirdDialog = 13,
  FourthDialog = 14,
  MainActor = 15,
  DialogActor = 16,
  Guide = 17,
  Loading = 18,
};

constexpr int LayerIndex(NamedLayer layer) {
  return static_cast<int>(layer);
}
std::optional<int> FindLayer(std::string_view name);

}  // namespace Marbeck::Platform
