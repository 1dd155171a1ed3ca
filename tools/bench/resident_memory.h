#pragma once

#include <unistd.h>

#include <fstream>

namespace Marbeck {

/// The memory that the process holds now, in MB.
inline double ResidentMegabytes() {
  long total = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace Marbeck
