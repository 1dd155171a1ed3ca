/*
 * Prints the device's properties once, on the first frame, as two columns of "name:value" labels.
 * OnFirstFrame builds the rows as strings and PrintColumn places one label for each. Nothing
 * refreshes them, so a value that changes later keeps its first reading on screen.
 */
#include "race_ui/debug/show_system_info.h"

#include <fmt/format.h>

#include "platform/core/fields.h"
#include "platform/host/device.h"
#include "platform/ui/debug_label.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// Taller than the default row pitch of 80, so neighbouring label boxes overlap; the distance
// between rows comes from eachY alone.
constexpr Vec2 kLabelSize{400, 200};

std::string Row(std::string_view name, const auto& value) {
  return fmt::format("{}:{}", name, value);
}

}  // namespace

void ShowSystemInfo::Describe(Fields& fields) {
  fields("eachY", eachY);
}

void ShowSystemInfo::OnFirstFrame() {
  const Device& device = Service<Device>();
  PrintColumn(500,
              {Row("deviceModel", device.deviceModel), Row("deviceName", device.deviceName),
               Row("deviceType", device.deviceType), Row("graphicsDeviceId", device.graphicsDeviceId),
               Row("graphicsDeviceName", device.graphicsDeviceName), Row("graphicsApi", EnumName(device.graphicsApi)),
               Row("graphicsDeviceVendor", device.graphicsDeviceVendor)});
  PrintColumn(100, {Row("graphicsDeviceVendorId", device.graphicsDeviceVendorId),
                    Row("graphicsDeviceVersion", device.graphicsDeviceVersion),
                    Row("graphicsMemoryMb", device.graphicsMemoryMb), Row("processorCount", device.processorCount),
                    Row("processorType", device.processorType), Row("systemMemoryMb", device.systemMemoryMb)});
}

// Rows start at y = 0 and step by eachY: with 80, the seven rows of the first column lie at 0, 80
// and so on to 480.
void ShowSystemInfo::PrintColumn(float x, std::initializer_list<std::string> rows) {
  for (float y = 0; const std::string& row : rows) {
    Text& label = AddDebugLabel(Object(), {x, y}, kLabelSize);
    label.text = row;
    label.color = kBlack;
    y += eachY;
  }
}

}  // namespace Marbeck::ScriptsGameScene
