#include "platform/host/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace Marbeck::Platform {
namespace {

// The quality classes are thresholds for phones. Any desktop that opens the window is beyond them, even a small
// virtual machine, so its figures never read lower than this.
constexpr int kLeastProcessors = 2;
constexpr int kLeastMemoryMb = 2048;

std::string FirstLineStartingWith(const char* path, std::string_view prefix) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) return line;
  }
  return {};
}

std::string ProcessorName() {
  const std::string line = FirstLineStartingWith("/proc/cpuinfo", "model name");
  const std::size_t colon = line.find(": ");
  return colon == std::string::npos ? "Unknown" : line.substr(colon + 2);
}

/// The machine's id is shared by all its programs, so the game only sees a digest (FNV-1a) of its own.
std::string UniqueIdentifier(const std::string& hostName) {
  const std::string machineId = FirstLineStartingWith("/etc/machine-id", "");
  std::uint64_t digest = 0xcbf29ce484222325;
  for (const unsigned char byte : "zephyrun:" + (machineId.empty() ? hostName : machineId)) {
    digest = (digest ^ byte) * 0x100000001b3;
  }
  return fmt::format("{:016x}", digest);
}

/// From the language that the environment names for numbers.
void ReadNumberSeparators(Device& device) {
  const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (!numbers) return;
  device.decimalSeparator = nl_langinfo_l(RADIXCHAR, numbers);
  device.groupSeparator = nl_langinfo_l(THOUSEP, numbers);
  freelocale(numbers);
}

}  // namespace

Device ProbeDesktopDevice() {
  Device device;
  if (utsname system{}; uname(&system) == 0) {
    device.deviceModel = fmt::format("{} {}", system.sysname, system.machine);
    device.deviceName = system.nodename;
  }
  device.deviceUniqueIdentifier = UniqueIdentifier(device.deviceName);
  device.processorType = ProcessorName();
  device.processorCount = std::max(SDL_GetCPUCount(), kLeastProcessors);
  device.systemMemoryMb = std::max(SDL_GetSystemRAM(), kLeastMemoryMb);
  // OpenGL ES has no query for it; a driver that shares the system's memory may take half.
  device.graphicsMemoryMb = device.systemMemoryMb / 2;
  ReadNumberSeparators(device);
  return device;
}

}  // namespace Marbeck::Platform
