#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace Marbeck {

/// The memory that the process holds now, in MB.
inline double ResidentMegabytes() {
  long total = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The most memory that the process has held so far, in MB.
inline double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    double kilobytes = 0;
    if (field == "VmHWM:" && status >> kilobytes) return kilobytes / 1e3;
  }
  return 0;
}

}  // namespace Marbeck
