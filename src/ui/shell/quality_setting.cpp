/*
 * Sorts the device into one of three quality levels and keeps the result in the service that the
 * static getters read.
 */
#include "ui/shell/quality_setting.h"

#include "platform/host/device.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr int kSmallGraphicsMemoryMb = 180;
constexpr int kSmallSystemMemoryMb = 1024;

DeviceQualityLevel Classify(const Device& device) {
  // Checked first, so plenty of memory can't lift such a device above `Low`.
  if (ToLower(device.graphicsDeviceVersion).find("opengl es 2") != std::string::npos ||
      device.graphicsApi != GraphicsApi::OpenGLES3) {
    return DeviceQualityLevel::Low;
  }
  // The limits are inclusive: 1024 MB of system memory still means `Middle`.
  if (device.graphicsMemoryMb <= kSmallGraphicsMemoryMb || device.systemMemoryMb <= kSmallSystemMemoryMb ||
      device.processorCount < 2) {
    return DeviceQualityLevel::Middle;
  }
  return DeviceQualityLevel::High;
}

}  // namespace

void QualitySetting::Init() {
  Service<QualitySetting>().level_ = Classify(Service<Device>());
}

}  // namespace Marbeck::ScriptsPublic
