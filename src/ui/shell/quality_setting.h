#pragma once

#include "data/namespaces.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsPublic {

enum class DeviceQualityLevel { High, Middle, Low };

/// How much animation and how many effects the device can afford. It reads `High` until `Init` has decided.
class QualitySetting {
 public:
  static void Init();
  static DeviceQualityLevel deviceQualityLevel() { return Service<QualitySetting>().level_; }
  static bool IsHighQuality() { return deviceQualityLevel() == DeviceQualityLevel::High; }

 private:
  DeviceQualityLevel level_ = DeviceQualityLevel::High;
};

}  // namespace Marbeck::ScriptsPublic
