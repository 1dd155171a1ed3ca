#pragma once

#include <string>

namespace Marbeck::Platform {

/// What the graphics device says of itself.
struct GpuInfo {
  std::string name;
  std::string vendor;
  std::string version;
  bool isSoftware = false;
};

}  // namespace Marbeck::Platform
